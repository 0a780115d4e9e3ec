// SampleInput: the one reading of the devices per frame, controller first; and
// the mapping of window pixels into the picture.
#include "platform/input.h"

#include <algorithm>

InputSample SampleInput(const Platform& platform, bool windowActive) {
    InputSample sample;
    if (platform.joystick != nullptr) sample.joystickRead = ReadJoystickDevice(platform, windowActive, sample.joystick);
    sample.keyboardRead = ReadKeyboardDevice(platform, windowActive, sample.keyboard);
    sample.mouseRead = ReadMouseDevice(platform, windowActive, sample.mouse);
    return sample;
}

bool PictureFromWindow(int windowWidth, int windowHeight, int wx, int wy, int32_t& px, int32_t& py) {
    // The largest whole factor that fits, at least 1 (a window smaller than
    // the picture shows its top-left part).
    int scale = std::max(1, std::min(windowWidth / ScreenWidth, windowHeight / ScreenHeight));
    int left = std::max(0, (windowWidth - ScreenWidth * scale) / 2);
    int top = std::max(0, (windowHeight - ScreenHeight * scale) / 2);
    if (wx < left || wy < top) return false;
    int x = (wx - left) / scale;
    int y = (wy - top) / scale;
    if (x >= ScreenWidth || y >= ScreenHeight) return false;
    px = x;
    py = y;
    return true;
}
