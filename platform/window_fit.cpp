// The picture's place in the window and the first window's size.
#include "platform/window_fit.h"

#include <algorithm>

#include "core/game_types.h"

PictureFit FitPicture(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    PictureFit fit;
    // Wider than the picture: bars left and right; else above and below.
    if (int64_t{windowWidth} * ScreenHeight >= int64_t{windowHeight} * ScreenWidth) {
        fit.height = windowHeight;
        fit.width = static_cast<int>(int64_t{windowHeight} * ScreenWidth / ScreenHeight);
    } else {
        fit.width = windowWidth;
        fit.height = static_cast<int>(int64_t{windowWidth} * ScreenHeight / ScreenWidth);
    }
    fit.x = (windowWidth - fit.width) / 2;
    fit.y = (windowHeight - fit.height) / 2;
    return fit;
}

bool PictureFromWindow(int windowWidth, int windowHeight, int wx, int wy, int32_t& px, int32_t& py) {
    const PictureFit fit = FitPicture(windowWidth, windowHeight);
    if (fit.width <= 0 || fit.height <= 0) return false;
    if (wx < fit.x || wy < fit.y || wx >= fit.x + fit.width || wy >= fit.y + fit.height) return false;
    // The centre of the window pixel, (d + 1/2), scaled into the picture.
    const int64_t dx = wx - fit.x;
    const int64_t dy = wy - fit.y;
    const int64_t x = (2 * dx + 1) * ScreenWidth / (2 * int64_t{fit.width});
    const int64_t y = (2 * dy + 1) * ScreenHeight / (2 * int64_t{fit.height});
    px = static_cast<int32_t>(std::min<int64_t>(x, ScreenWidth - 1));
    py = static_cast<int32_t>(std::min<int64_t>(y, ScreenHeight - 1));
    return true;
}

void WindowFromPicture(int windowWidth, int windowHeight, int px, int py, int& wx, int& wy) {
    const PictureFit fit = FitPicture(windowWidth, windowHeight);
    wx = fit.x + static_cast<int>((2 * int64_t{px} + 1) * fit.width / (2 * int64_t{ScreenWidth}));
    wy = fit.y + static_cast<int>((2 * int64_t{py} + 1) * fit.height / (2 * int64_t{ScreenHeight}));
}

int FirstWindowScale(int usableWidth, int usableHeight) {
    // Room for the frame and the caption bar around the window.
    constexpr int FrameRoomWidth = 32;
    constexpr int FrameRoomHeight = 64;
    const int byWidth = (usableWidth - FrameRoomWidth) / ScreenWidth;
    const int byHeight = (usableHeight - FrameRoomHeight) / ScreenHeight;
    return std::max(1, std::min(byWidth, byHeight));
}
