// What the title and category screens share: the bands behind their texts,
// the heading and the illustration, the version label and the note line.
#pragma once

#include "render/draw_kit.h"

// count band tiles in a row from (x, y).
void DrawBandRow(Graphics& gfx, int x, int y, int count);

// The heading and the illustration that the title and category screens share.
void DrawHeadingAndIllustration(Graphics& gfx, int language);

// The version label and the note line, shared by the title and category screens.
void DrawSharedTexts(Graphics& gfx, int language);
