// The drawing operations of one frame, in the order RenderFrame uses them. Both
// platforms implement them with the same renderer code (platform/renderer_draw),
// the shipping one into the window, the scripted one into an offscreen picture.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "render/atlas_map.h"

// Called first in every frame: fills the whole target with the colour 0xAARRGGBB.
void ClearFrame(GameState& state, uint32_t argb);

// Called after the clear. False means nothing may be drawn this frame; the frame
// is then only presented.
bool BeginScene(GameState& state);

// Called once per frame after BeginScene: starts the batch of atlas sprites.
void BeginSprites(GameState& state);

// Called by DrawAtlas for every sprite: the atlas rectangle at its own size, top
// left at (x, y) with fractions kept, colour white with the alpha byte,
// blended over the target. The part of rect beyond the atlas draws nothing.
void DrawSprite(GameState& state, const AtlasRect& rect, float x, float y, uint8_t alpha);

// Called once per frame after the last sprite: draws the batch in call order.
void EndSprites(GameState& state);

// Called after the sprites: UTF-8 text in opaque black, top left at (x, y), not
// clipped.
void DrawScreenText(GameState& state, const char* text, int x, int y);

// Called after the texts of a successfully begun scene.
void EndScene(GameState& state);

// Called last in every frame: shows the picture.
void PresentFrame(GameState& state);
