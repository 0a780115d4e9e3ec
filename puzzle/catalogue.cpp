// The built-in catalogue and LoadPuzzle. (The puzzles arrive with the play work.)
#include "puzzle/catalogue.h"

#include "puzzle/puzzle_model.h"

void LoadPuzzle(GameState& state) {
    ClearPuzzle(state);
    ComputeClues(state);
}
