// The drawing operations of one frame, in the order a frame uses them. Both
// platforms implement them with the same renderer code (platform/renderer), the
// shipping one into the window, the scripted one into an offscreen picture.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "core/atlas_rect.h"

// First in every frame: fills the whole target with the
// colour 0xAARRGGBB.
void ClearFrame(Graphics& graphics, uint32_t argb);

// After the clear. False means nothing may be drawn this frame (the device is
// lost); the frame is then only presented.
bool ReadyToDraw(Graphics& graphics);

// One sprite: the atlas rectangle at its own size, top
// left at (x, y) with fractions kept, colour white with the alpha byte,
// blended over the target. The part of rect beyond the atlas draws nothing.
void DrawSprite(Graphics& graphics, const AtlasRect& rect, float x, float y, uint8_t alpha);

// After the sprites of a screen: UTF-8 text in opaque black,
// top left at (x, y), not clipped.
void DrawScreenText(Graphics& graphics, const char* text, int x, int y);

// The width in picture pixels DrawScreenText gives text, measured with the
// game's face; without one, 8 pixels a character of ASCII and 16 any other.
int ScreenTextWidth(const Graphics& graphics, const char* text);

// Last in every frame: shows the picture.
void PresentFrame(Graphics& graphics);
