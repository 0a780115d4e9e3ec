// An answer from clues alone, for a puzzle that comes without its picture (a
// .non file with no goal): line logic, then a depth-first search over guessed
// cells, each guess followed by line logic, bounded by a count of line solves
// so that every machine finds the same answer or gives up at the same point.
#pragma once

#include <cstdint>

#include "puzzle/puzzle.h"

enum class AnswerSearch : uint8_t {
    Found,     // the picture holds an answer of the clues
    None,      // the clues fit no picture
    BoundHit,  // the search stopped at its bound, neither found nor refuted
};

// The bound: about as many line solves as the verdict's own search may spend.
constexpr int AnswerSearchBound = 50000;

// Looks for a picture whose clues are the puzzle's (its width, height and
// clues are read, its picture never). On Found, puzzle's picture is that
// answer; otherwise the picture is left blank. Guesses try a filled cell
// first, so the answer found is the same on every run.
AnswerSearch FindClueAnswer(Puzzle& puzzle, int bound = AnswerSearchBound);
