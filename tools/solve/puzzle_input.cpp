// The two input forms of the solver tool. The user file is decoded here from
// its byte layout rather than through the game's reader, because the game reads
// user puzzles by slot number from edit/ while the tool takes any path.
#include "tools/solve/puzzle_input.h"

#include <sstream>

bool ParseUserPuzzleBytes(const std::vector<unsigned char>& bytes, PuzzleInput& out, std::string& error) {
    constexpr size_t FileSize = 62;
    if (bytes.size() < FileSize) {
        error = "a user puzzle file has 62 bytes, this one " + std::to_string(bytes.size());
        return false;
    }
    out = PuzzleInput{};
    out.fromUserFile = true;
    int sizeClass = bytes[0] > 3 ? 3 : bytes[0];
    out.size = 5 * (sizeClass + 1);
    for (int i = 0; i < TitleLength; ++i) out.title[i] = bytes[1 + i];
    out.setterIcon = bytes[11];
    // Cell i is column i mod 20 of row i div 20, bit i mod 8 of byte 12 + i div 8.
    for (int i = 0; i < GridSize * GridSize; ++i) {
        int x = i % GridSize;
        int y = i / GridSize;
        if (((bytes[12 + i / 8] >> (i % 8)) & 1) == 0) continue;
        if (x < out.size && y < out.size) out.picture[x][y] = 1;
        else out.filledOutside += 1;
    }
    return true;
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
