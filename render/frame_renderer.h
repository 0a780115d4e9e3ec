// RenderFrame draws one whole frame from GameState: clear, backdrop, the current
// screen's sprites, its texts, present. DrawAtlas is the one sprite primitive.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"
#include "render/atlas_map.h"

constexpr uint32_t ClearColour = 0xFF0000FF;  // opaque blue
constexpr int AlphaOpaque = 255;
constexpr int AlphaBand = 120;
constexpr int AlphaDim = 128;
constexpr int AlphaBacking = 63;
constexpr int AlphaPreviewBacking = 64;

// A computed alpha: the double truncated toward zero, its low 8 bits the byte.
uint8_t AlphaFromDouble(double value);

// The fade alpha of the current frame: fadeLevel truncated.
uint8_t FadeAlpha(const GameState& state);

// One sprite of the atlas at its own size, top left at (x, y), with an alpha.
void DrawAtlas(Graphics& gfx, const AtlasRect& rect, double x, double y, int alpha);

// Called by RunFrame once per frame, after UpdateFrame: draws the state, which
// it only reads, with the platform's drawing resources.
void RenderFrame(const GameState& state, Graphics& gfx);
