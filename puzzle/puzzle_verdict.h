// The editor's check of a picture: whether the line solver alone fixes it, or a
// player would have to guess, or its clues have a second answer. A search over
// guessed cells, bounded by a count of line solves, settles what line logic
// leaves open.
#pragma once

#include "core/game_state.h"

// The search bound: line solves spent by the search after line logic stalls.
// A count, not a time, so that every machine and every replay gives the same
// verdict. One line solve takes about 0.1 microseconds here, so the bound
// stands for about 2 ms of search on a 20 by 20 picture (tesseram-verdict-bench
// measures it); every one of the few thousand random pictures the bench tries
// is settled far below it.
constexpr int VerdictSearchBound = 50000;

struct VerdictReport {
    PuzzleVerdict verdict = VerdictLineSolvable;
    int lineSolves = 0;     // by line logic and by the search together
    int searchNodes = 0;    // guessed cells tried by the search
};

// The verdict on the clues of picture ([x][y], 1 filled), size cells a side
// (1..GridSize). The picture is one answer of its own clues; the search looks
// for a second one, spending at most bound line solves once line logic stalls.
VerdictReport JudgePicture(const int (&picture)[GridSize][GridSize], int size, int bound = VerdictSearchBound);
