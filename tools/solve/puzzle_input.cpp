// The two input forms of the solver tool. A user file goes through the game's
// own decoder, so the tool sees every file as the game would play it.
#include "tools/solve/puzzle_input.h"

#include <sstream>

#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"

// Decodes first, then resets out, so no field from an earlier parse survives. fileBytes is the raw
// length and filledOutside comes from the decoder, so the caller can note a short file or dropped
// cells.
void ParseUserPuzzleBytes(const std::vector<unsigned char>& bytes, PuzzleInput& out) {
    const UserPuzzle file = DecodeUserPuzzle(bytes.data(), bytes.size());
    out = PuzzleInput{};
    out.puzzle = PuzzleFromFile(file);
    out.fromUserFile = true;
    out.fileBytes = bytes.size();
    out.filledOutside = file.filledOutside;
}

bool ParseTextArt(const std::string& text, PuzzleInput& out, std::string& error) {
    out = PuzzleInput{};
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> rows;
    int size = 0;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) continue;
        // The first non-blank row fixes the side, so "#.#" sets 3 and a fourth row then fails the
        // square check.
        if (rows.empty()) size = static_cast<int>(line.size());
        if (size > GridSize) {
            error = "line " + std::to_string(lineNumber) + ": more than 20 cells";
            return false;
        }
        if (static_cast<int>(line.size()) != size || static_cast<int>(rows.size()) >= size) {
            error = "line " + std::to_string(lineNumber) + ": the rows must form a square";
            return false;
        }
        if (line.find_first_not_of("#.") != std::string::npos) {
            error = "line " + std::to_string(lineNumber) + ": only '#' and '.' may draw a row";
            return false;
        }
        rows.push_back(line);
    }
    // size 0 means no row was drawn. A smaller row count means the square was never closed.
    if (size == 0 || static_cast<int>(rows.size()) != size) {
        error = size == 0 ? "no rows" : "the rows must form a square";
        return false;
    }
    out.puzzle = EmptyPuzzle(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) SetFilled(out.puzzle, x, y, rows[y][x] == '#');
    }
    // Clues are derived only after every cell of the picture is set.
    ComputeClues(out.puzzle);
    return true;
}
