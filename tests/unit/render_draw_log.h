// Helpers for the screen drawing tests: a game state whose frames are drawn on
// the scripted platform (the draw calls of the last frame are recorded, nothing
// is rasterised), and look-ups in that record by atlas entry and position.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/renderer/sdl_renderer.h"
#include "game/frame_renderer.h"
#include "tests/unit/test_support.h"

class RenderTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        // A device only so that the scene begins; the draw calls are recorded
        // and never rasterised, so it needs no renderer behind it.
        platform.graphics.device.reset(new GraphicsDevice{});
    }

    // Draws one frame of the current state and returns its draw calls in order.
    const std::vector<DrawCall>& Frame() {
        RenderFrame(*state, platform.graphics);
        return Scripted().draws;
    }

    // The calls of the last frame that drew rect, in order.
    static std::vector<DrawCall> DrawsOf(const AtlasRect& rect) {
        std::vector<DrawCall> found;
        for (const DrawCall& call : Scripted().draws) {
            if (call.text.empty() && call.rect == rect) found.push_back(call);
        }
        return found;
    }

    // Where in the last frame rect was drawn at (x, y); -1 when it was not.
    static int IndexOf(const AtlasRect& rect, float x, float y) {
        const auto& draws = Scripted().draws;
        for (size_t i = 0; i < draws.size(); ++i) {
            if (draws[i].text.empty() && draws[i].rect == rect && draws[i].x == x && draws[i].y == y) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The alpha rect was drawn with at (x, y); -1 when it was not drawn there.
    static int AlphaAt(const AtlasRect& rect, float x, float y) {
        int i = IndexOf(rect, x, y);
        return i < 0 ? -1 : Scripted().draws[i].alpha;
    }

    // The texts of the last frame, in order.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawCall& call : Scripted().draws) {
            if (!call.text.empty()) texts.push_back(call.text);
        }
        return texts;
    }
};
