// tesseram-solve FILE: prints the clues of a puzzle, whether line logic alone
// solves it (which also proves its solution unique), the editor's verdict on it
// and the solution. FILE is a user puzzle file (name ending in .logic), a shared
// puzzle file (.non, or a .nonpack bundle: every puzzle in turn) or text art.
// A user file is read exactly as the game reads it, short and odd files included;
// a .non file exactly as the import reads it, with the same refusals, and given
// the same answer when it has no goal.
// Exit status: 0 solved by line logic, 1 not solved (or no answer), 2 unreadable
// input (a folder, pipe, device, text art over 64 KiB or a refused .non file is
// a line on stderr).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/line_solver.h"
#include "puzzle/non_file.h"
#include "puzzle/puzzle_import.h"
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

// The clues, line logic's work, the verdict and the grid of one puzzle whose
// picture is an answer of its clues. 0 when line logic solves it, else 1.
int SolveAndPrint(const PuzzleInput& input) {
    const Puzzle& puzzle = input.puzzle;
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

// Every puzzle of a .non or .nonpack file, as the import reads and settles it.
int SolveNonFile(const std::string& path) {
    const std::vector<NonEntry> entries = ReadNonFile(path);
    int status = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string name = entries.size() > 1 ? path + ", puzzle " + std::to_string(i + 1) : path;
        if (!entries[i].Read()) {
            std::fprintf(stderr, "tesseram-solve: %s: %s\n", name.c_str(), NonRefusalText(entries[i].refusal).c_str());
            status = 2;
            continue;
        }
        NonPuzzle non = entries[i].puzzle;
        const bool hadGoal = non.hasGoal;
        PuzzleVerdict verdict = VerdictNone;
        const NonRefusal settled = SettleImportedPuzzle(non, verdict);
        std::printf("%spuzzle: %s, %d by %d\n", i > 0 ? "\n" : "", name.c_str(), non.puzzle.width, non.puzzle.height);
        if (!non.title.empty()) std::printf("title: %s\n", non.title.c_str());
        if (!non.by.empty()) std::printf("by: %s\n", non.by.c_str());
        if (settled.fault != NonFault::None) {
            std::printf("verdict: none (%s)\n", NonRefusalText(settled).c_str());
            status = std::max(status, 1);
            continue;
        }
        if (!hadGoal) std::printf("note: the file gives no goal; the answer is the first one the search found\n");
        PuzzleInput input;
        input.puzzle = non.puzzle;
        status = std::max(status, SolveAndPrint(input));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tesseram-solve FILE   (a .logic user puzzle file, a .non or .nonpack file, or "
                             "text art of # and .)\n");
        return 2;
    }
    std::string path = argv[1];
    if (EndsWith(path, ".non") || EndsWith(path, ".nonpack")) return SolveNonFile(path);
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

    return SolveAndPrint(input);
}
