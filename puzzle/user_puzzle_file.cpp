// The user puzzle files. (Reading and saving arrive with the editor work.)
#include "puzzle/user_puzzle_file.h"

#include <cstdio>

std::string UserPuzzlePath(int n) {
    char name[32];
    std::snprintf(name, sizeof name, n <= 8 ? "edit/%1d.logic" : "edit/%2d.logic", n + 1);
    return name;
}

bool UserPuzzleExists(int n) {
    FILE* file = std::fopen(UserPuzzlePath(n).c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

void ReadUserPuzzle(GameState&, int) {}

bool WriteUserPuzzle(const GameState&, int) { return false; }
