// The editor's check of a picture: whether the line solver alone fixes it, or a
// player would have to guess, or its clues have a second answer. A search over
// guessed cells, bounded by a count of line solves, settles what line logic
// leaves open.
#pragma once

#include "core/game_types.h"
#include "puzzle/puzzle.h"

// The search bound: line solves the search may spend once line logic stalls.
// A count, not a time, so that every machine and every replay of the editor
// gives the same verdict. It is set so that a check that reaches it takes about
// 4 ms on a 20 by 20 picture (tesseram-verdict-bench: 900 random 20 by 20
// pictures; the 21 that reach it, all sparse noise, take 4.1 ms at the median,
// and every one shows a second answer under a bound twenty times higher). The
// checks that end below it take 5 us (line-solvable) to 0.23 ms (several
// answers) at the median.
constexpr int VerdictSearchBound = 50000;

struct VerdictReport {
    PuzzleVerdict verdict = VerdictLineSolvable;
    int lineSolves = 0;     // by line logic and by the search together
    int searchNodes = 0;    // guessed cells tried by the search
};

// The verdict on the puzzle's clues, which are those of its picture (as
// ComputeClues gives them), for any width and height from 1 to MaxSide. The
// picture is one answer of its own clues; the search looks for a second one,
// spending at most bound line solves once line logic stalls.
VerdictReport JudgePicture(const Puzzle& puzzle, int bound = VerdictSearchBound);
