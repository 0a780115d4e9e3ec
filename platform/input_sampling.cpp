// SampleInput: the one reading of the devices per frame, controller first.
#include "platform/input.h"

InputSample SampleInput(const Platform& platform, bool windowActive) {
    InputSample sample;
    if (platform.joystick != nullptr) sample.joystickRead = ReadJoystickDevice(platform, windowActive, sample.joystick);
    sample.keyboardRead = ReadKeyboardDevice(platform, windowActive, sample.keyboard);
    sample.mouseRead = ReadMouseDevice(platform, windowActive, sample.mouse);
    TakeDroppedPaths(platform, sample.droppedPaths);
    return sample;
}
