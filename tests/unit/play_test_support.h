// A small driver for the play tests: a puzzle drawn from text, and frames of
// held inputs whose latches clear on release as the input sampling does.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/puzzle_model.h"

// The inputs held in one frame.
struct Held {
    bool left = false, right = false, up = false, down = false;
    bool confirm = false, cancel = false, pause = false;
};

// Sets the held flags; a released input loses its latch, as in the sampling.
inline void Sample(GameState& state, const Held& held) {
    struct Pair {
        bool value;
        bool& flag;
        bool& latch;
    };
    Pair pairs[] = {
        {held.left, state.left, state.leftLatch},       {held.right, state.right, state.rightLatch},
        {held.up, state.up, state.upLatch},             {held.down, state.down, state.downLatch},
        {held.confirm, state.confirm, state.confirmLatch}, {held.cancel, state.cancel, state.cancelLatch},
        {held.pause, state.pause, state.pauseLatch},
    };
    for (Pair& p : pairs) {
        p.flag = p.value;
        if (!p.value) p.latch = false;
    }
}

// A puzzle in play from rows of '#' and '.', with the cursor at (x, y).
inline void StartPlay(GameState& state, int category, const std::vector<std::string>& rows, int x, int y) {
    ClearPuzzle(state);
    state.category = category;
    state.sizeClass = static_cast<int>(rows.size()) / 5 - 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) state.solution[c][r] = rows[r][c] == '#' ? 1 : 0;
    }
    ComputeClues(state);
    state.scene = ScenePlay;
    state.timeLeft = 1800.9;
    state.mistakes = 0;
    state.cursorX = x;
    state.cursorY = y;
    state.cursorXf = x;
    state.cursorYf = y;
}
