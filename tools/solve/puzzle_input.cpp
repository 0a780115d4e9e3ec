// The two input forms of the solver tool. A user file goes through the game's
// own decoder, so the tool sees every file as the game would play it.
#include "tools/solve/puzzle_input.h"

#include <sstream>

#include "puzzle/user_puzzle_file.h"

void ParseUserPuzzleBytes(const std::vector<unsigned char>& bytes, PuzzleInput& out) {
    const UserPuzzle puzzle = DecodeUserPuzzle(bytes.data(), bytes.size());
    out = PuzzleInput{};
    out.fromUserFile = true;
    out.fileBytes = bytes.size();
    out.size = SideOf(puzzle.sizeClass);
    for (int i = 0; i < TitleLength; ++i) out.title[i] = puzzle.title[i];
    out.setterIcon = puzzle.setterIcon;
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) out.picture[x][y] = puzzle.picture[x][y];
    }
    out.filledOutside = puzzle.filledOutside;
}

bool ParseTextArt(const std::string& text, PuzzleInput& out, std::string& error) {
    out = PuzzleInput{};
    std::istringstream lines(text);
    std::string line;
    int y = 0;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) continue;
        if (y == 0) out.size = static_cast<int>(line.size());
        if (out.size > GridSize) {
            error = "line " + std::to_string(lineNumber) + ": more than 20 cells";
            return false;
        }
        if (static_cast<int>(line.size()) != out.size || y >= out.size) {
            error = "line " + std::to_string(lineNumber) + ": the rows must form a square";
            return false;
        }
        for (int x = 0; x < out.size; ++x) {
            if (line[x] != '#' && line[x] != '.') {
                error = "line " + std::to_string(lineNumber) + ": only '#' and '.' may draw a row";
                return false;
            }
            out.picture[x][y] = line[x] == '#' ? 1 : 0;
        }
        ++y;
    }
    if (out.size == 0 || y != out.size) {
        error = out.size == 0 ? "no rows" : "the rows must form a square";
        return false;
    }
    return true;
}
