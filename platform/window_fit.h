// Where the 640 by 480 picture stands in a window of any size, and the size a
// window first opens at: the picture is scaled to the largest size that fits
// with its aspect kept, centred between black bars, each window pixel showing
// the picture pixel under its centre (sharp at whole multiples).
#pragma once

#include <cstdint>

// The picture's rectangle in window pixels.
struct PictureFit {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest rectangle of the picture's aspect that fits in windowWidth by
// windowHeight, centred. Empty for a window with no pixels.
PictureFit FitPicture(int windowWidth, int windowHeight);

// The picture pixel window pixel (wx, wy) shows: the one under the window
// pixel's centre. False on a bar or outside the window.
bool PictureFromWindow(int windowWidth, int windowHeight, int wx, int wy, int32_t& px, int32_t& py);

// The window pixel in the middle of picture pixel (px, py) (the inverse of
// PictureFromWindow for a picture shown at least at its own size).
void WindowFromPicture(int windowWidth, int windowHeight, int px, int py, int& wx, int& wy);

// The whole multiple of the picture a new window opens at on a desktop whose
// free area is usableWidth by usableHeight: the largest that leaves room for
// the window's frame and a margin, at least 1.
int FirstWindowScale(int usableWidth, int usableHeight);
