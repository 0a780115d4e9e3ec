// A small driver for the play tests: a puzzle drawn from text, and frames of
// held inputs whose latches clear on release as the input sampling does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/puzzle_model.h"
#include "rules/board.h"

// The inputs held in one frame.
struct HeldInputs {
    bool left = false, right = false, up = false, down = false;
    bool confirm = false, cancel = false, pause = false;
};

// Sets the held inputs; a released input's press is free again, as in the sampling.
inline void Sample(GameState& state, const HeldInputs& held) {
    const std::pair<bool, uint32_t> inputs[] = {
        {held.left, InputLeft},       {held.right, InputRight},   {held.up, InputUp},       {held.down, InputDown},
        {held.confirm, InputConfirm}, {held.cancel, InputCancel}, {held.pause, InputPause},
    };
    InputFrame& in = state.input;
    for (const auto& [on, bit] : inputs) {
        in.held = on ? (in.held | bit) : (in.held & ~bit);
        if (!on) in.taken &= ~bit;
    }
}

// A puzzle in play from rows of '#' and '.', with the cursor at (x, y).
inline void StartPlay(GameState& state, int category, const std::vector<std::string>& rows, int x, int y) {
    ClearPuzzle(state);
    state.machine.category = static_cast<Category>(category);
    state.play.sizeClass = static_cast<int>(rows.size()) / 5 - 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) state.play.solution[c][r] = rows[r][c] == '#' ? 1 : 0;
    }
    ComputeClues(state);
    state.machine.scene = ScenePlay;
    state.play.timeLeft = 1800.9;
    state.play.mistakes = 0;
    const int side = SideOf(state.play.sizeClass);
    ResetBoard(state.play.board, side, side, x, y);
}
