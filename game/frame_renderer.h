// RenderFrame draws one whole frame from the state: clear, backdrop, the scene
// on screen (its sprites, then its texts), present.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"
#include "render/draw_kit.h"

// What the scenes' drawings may read beyond their own state, from the state.
SceneView ViewOf(const GameState& state);

// Once per frame, after the update and its requests: draws the state, which it
// only reads, with the platform's drawing resources.
void RenderFrame(const GameState& state, Graphics& gfx);
