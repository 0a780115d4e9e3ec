// A random but plausible player for the soak: it looks at the game as a player
// looks at the screen and answers with replay commands — taps and long holds of
// every key and controller button, focus changes, menus walked to a chosen item,
// puzzles solved, scribbled on, failed and abandoned, puzzles drawn and saved.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"

class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : rng_(seed) {}

    // The next few commands, chosen from what the game shows now. Always ends
    // with at least one `frames` line.
    std::vector<std::string> Next(const GameState& state);

private:
    int Roll(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Roll(100) < percent; }

    // One press of a logical input (a key or, sometimes, the controller) held
    // for a few frames and released for a few.
    void Tap(std::vector<std::string>& out, const std::string& input, int holdFrames = 0);
    // Several inputs held together for a long time (drags, auto-repeat).
    void Hold(std::vector<std::string>& out, const std::vector<std::string>& inputs, int frames);

    void Title(const GameState& s, std::vector<std::string>& out);
    void PadCapture(std::vector<std::string>& out);
    void Category(const GameState& s, std::vector<std::string>& out);
    void PuzzleSelect(const GameState& s, std::vector<std::string>& out);
    void Play(const GameState& s, std::vector<std::string>& out);
    void Pause(const GameState& s, std::vector<std::string>& out);
    void Editor(const GameState& s, std::vector<std::string>& out);
    void EditorPlan(const GameState& s, std::vector<std::string>& out);
    void Solve(const GameState& s, std::vector<std::string>& out);
    void Scribble(std::vector<std::string>& out);
    void MoveToward(int from, int to, const char* less, const char* more, std::vector<std::string>& out);

    std::mt19937_64 rng_;
    int playStyle_ = 0;      // how the current puzzle is played: 0 solve, 1 scribble, 2 wander
    int lastScene_ = -1;
    int titleTarget_ = 0;
    int categoryTarget_ = 0;
    int slotTarget_ = 0;
    // The editor visit's plan: size, picture, title glyph, slot, then leave.
    int editorPhase_ = 0;
    int editorSize_ = 0;
    int editorStrokes_ = 0;
    int editorSlot_ = 0;
    bool editorSave_ = true;
};
