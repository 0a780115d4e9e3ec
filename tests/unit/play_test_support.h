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
#include "scenes/play/play_scene.h"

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
    const int side = static_cast<int>(rows.size());
    Puzzle puzzle = EmptyPuzzle(side, side, static_cast<Category>(category));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            SetFilled(puzzle, static_cast<int>(c), static_cast<int>(r), rows[r][c] == '#');
        }
    }
    ComputeClues(puzzle);
    state.machine.category = static_cast<Category>(category);
    SetPlayPuzzle(state.play, puzzle);
    state.machine.scene = ScenePlay;
    ResetBoard(state.play.board, side, side, x, y);
}
