// tesseram-solve FILE: prints the clues of a puzzle, whether line logic alone
// solves it (which also proves its solution unique), the editor's verdict on it
// and the solution. FILE is a user puzzle file (name ending in .logic) or text art.
// A user file is read exactly as the game reads it, short and odd files included.
// Exit status: 0 solved by line logic, 1 not solved, 2 unreadable input (a
// folder, pipe, device or text art over 64 KiB is one line on stderr).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/line_solver.h"
#include "puzzle/puzzle_verdict.h"
#include "puzzle/user_puzzle_file.h"
#include "tools/solve/puzzle_input.h"

namespace {

constexpr size_t MaxTextArtBytes = 64 * 1024;  // far more than a 20 by 20 drawing needs

void PrintClues(const char* heading, const LineClue* lines, int n) {
    std::printf("%s\n", heading);
    for (int i = 0; i < n; ++i) {
        std::printf("  %2d:", i + 1);
        if (lines[i].count == 0) std::printf(" 0");
        for (int k = 0; k < lines[i].count; ++k) std::printf(" %d", lines[i].runs[k]);
        std::printf("\n");
    }
}

void PrintGrid(const LineSolveResult& result) {
    for (int y = 0; y < result.height; ++y) {
        std::printf("  ");
        for (int x = 0; x < result.width; ++x) {
            int8_t cell = result.cells[x][y];
            std::putchar(cell == CellFilled ? '#' : cell == CellEmpty ? '.' : '?');
        }
        std::printf("\n");
    }
}

// The verdict line, in the words of the editor's badges.
void PrintVerdict(const VerdictReport& report) {
    switch (report.verdict) {
        case VerdictLineSolvable:
            std::printf("verdict: line-solvable (line logic alone finds the one answer)\n");
            break;
        case VerdictNeedsGuessing:
            std::printf("verdict: needs guessing (one answer, but line logic alone does not reach it)\n");
            break;
        case VerdictSeveralAnswers:
            std::printf("verdict: several answers (the clues fit more than one picture)\n");
            break;
        default:
            std::printf("verdict: needs guessing, one answer not proved (the search stopped at its bound of %d "
                        "line solves)\n", VerdictSearchBound);
            break;
    }
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tesseram-solve FILE   (a .logic user puzzle file or text art of # and .)\n");
        return 2;
    }
    std::string path = argv[1];
    // Read as the game reads its files: a user file's first 62 bytes, text art
    // up to a size no drawing of 20 by 20 comes near; a folder, pipe, device or
    // anything bigger is no puzzle.
    const bool userFile = EndsWith(path, ".logic");
    std::vector<uint8_t> raw;
    FileOutcome outcome = userFile ? ReadFileBytes(path, UserPuzzleBytes, LongFile::Cut, raw)
                                   : ReadFileBytes(path, MaxTextArtBytes, LongFile::Refuse, raw);
    if (outcome != FileOutcome::Read) {
        std::fprintf(stderr, "tesseram-solve: %s %s\n", path.c_str(), FileOutcomeText(outcome));
        return 2;
    }
    std::vector<unsigned char> bytes(raw.begin(), raw.end());

    // 1. Read the puzzle.
    PuzzleInput input;
    if (userFile) {
        ParseUserPuzzleBytes(bytes, input);
    } else {
        std::string error;
        if (!ParseTextArt(std::string(bytes.begin(), bytes.end()), input, error)) {
            std::fprintf(stderr, "tesseram-solve: %s: %s\n", path.c_str(), error.c_str());
            return 2;
        }
    }
    const Puzzle& puzzle = input.puzzle;
    std::printf("puzzle: %s, %d by %d\n", path.c_str(), puzzle.width, puzzle.height);
    if (input.fromUserFile) {
        std::printf("title codes:");
        for (int code : puzzle.titleGlyphs) std::printf(" %d", code);
        std::printf("\nsetter icon: %d\n", puzzle.setterIcon);
        if (input.fileBytes < static_cast<size_t>(UserPuzzleBytes)) {
            std::printf("note: the file has %zu of %d bytes; the game reads the missing ones as 0, and so does "
                        "this solver\n", input.fileBytes, UserPuzzleBytes);
        }
    }

    // 2. The clues.
    PrintClues("row clues (left to right):", puzzle.rowClues, puzzle.height);
    PrintClues("column clues (top to bottom):", puzzle.columnClues, puzzle.width);

    // 3. Line logic.
    LineSolveResult result = SolveByLines(puzzle);
    if (input.filledOutside > 0) {
        std::printf("note: %d filled cells lie outside the %d by %d square; the game drops them when it loads "
                    "the file, and so does this solver\n", input.filledOutside, puzzle.width, puzzle.height);
    }
    // 4. The editor's verdict (where line logic stalls, whether a second answer
    // exists), then line logic's grid, last so that scripts find it at the end.
    PrintVerdict(JudgePicture(puzzle));
    if (result.complete) {
        std::printf("line logic: solves it in %d rounds (%d cells open after the first); the solution is unique\n"
                    "solution:\n", result.rounds, result.unknownAfterFirstRound);
    } else {
        std::printf("line logic: stuck after %d rounds, cells marked ? stay open (guessing would be needed, or "
                    "there is more than one solution)\npartial solution:\n", result.rounds);
    }
    PrintGrid(result);
    return result.complete ? 0 : 1;
}
