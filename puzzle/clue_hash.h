// A puzzle's identity that does not depend on where it came from: a hash of
// its width, height and clues. A renamed or moved puzzle file, or a user
// puzzle saved again unchanged, keeps its clears and best times under it.
#pragma once

#include <cstdint>

#include "puzzle/puzzle.h"

// 64-bit FNV-1a over the width, the height, then every row's runs and every
// column's runs (each line as its run count followed by its runs). Two
// puzzles with the same clues have the same hash, whatever their title,
// setter or category; the picture itself is not hashed (the clues are what
// the player solves).
uint64_t ClueHash(const Puzzle& puzzle);
