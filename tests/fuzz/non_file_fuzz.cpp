// A libFuzzer target for the .non reader and the import: whatever the bytes,
// every puzzle read keeps the reader's promises (a size of 1 to 99 each way,
// clues that fit their lines, a goal whose clues are the puzzle's), written
// and read again it is the same puzzle with the same strings, and the answer
// the import gives it has its clues. The input is then imported from a file
// the way the command line does it, and every kept file reads back as the same
// puzzle. The working directory is never changed, so a corpus given as a
// relative path works.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/clue_hash.h"
#include "puzzle/file_replace.h"
#include "puzzle/non_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& WorkFolder() { return FuzzWorkFolder("tesseram-non-fuzz"); }

bool SameClues(const Puzzle& a, const Puzzle& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y) {
        if (a.rowClues[y].count != b.rowClues[y].count) return false;
        for (int k = 0; k < a.rowClues[y].count; ++k) {
            if (a.rowClues[y].runs[k] != b.rowClues[y].runs[k]) return false;
        }
    }
    for (int x = 0; x < a.width; ++x) {
        if (a.columnClues[x].count != b.columnClues[x].count) return false;
        for (int k = 0; k < a.columnClues[x].count; ++k) {
            if (a.columnClues[x].runs[k] != b.columnClues[x].runs[k]) return false;
        }
    }
    return true;
}

// The clues of the puzzle's picture are its clues.
bool PictureFitsClues(const Puzzle& puzzle) {
    Puzzle answer = puzzle;
    ComputeClues(answer);
    return SameClues(answer, puzzle);
}

void CheckRead(const NonPuzzle& non) {
    const Puzzle& puzzle = non.puzzle;
    Check(ValidSide(puzzle.width) && ValidSide(puzzle.height), "size 1..99");
    for (int y = 0; y < puzzle.height; ++y) {
        int needed = 0;
        for (int k = 0; k < puzzle.rowClues[y].count; ++k) needed += puzzle.rowClues[y].runs[k] + (k > 0 ? 1 : 0);
        Check(needed <= puzzle.width, "row clue fits");
    }
    for (int x = 0; x < puzzle.width; ++x) {
        int needed = 0;
        for (int k = 0; k < puzzle.columnClues[x].count; ++k) {
            needed += puzzle.columnClues[x].runs[k] + (k > 0 ? 1 : 0);
        }
        Check(needed <= puzzle.height, "column clue fits");
    }
    if (non.hasGoal) Check(PictureFitsClues(puzzle), "goal matches the clues");

    const std::string text = EncodeNon(non);
    const std::vector<NonEntry> again = ParseNonText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    Check(again.size() == 1 && again[0].Read(), "written puzzle reads back");
    const NonPuzzle& back = again[0].puzzle;
    Check(SameClues(back.puzzle, puzzle), "same clues back");
    Check(back.title == non.title && back.by == non.by && back.copyright == non.copyright &&
              back.license == non.license && back.catalogue == non.catalogue,
          "same strings back");
    if (non.hasGoal) {
        for (int y = 0; y < puzzle.height; ++y) Check(back.puzzle.picture[y] == puzzle.picture[y], "same goal back");
    }

    NonPuzzle settled = non;
    PuzzleVerdict verdict = VerdictNone;
    const NonRefusal refusal = SettleImportedPuzzle(settled, verdict);
    if (refusal.fault == NonFault::None) {
        Check(settled.hasGoal && PictureFitsClues(settled.puzzle) && SameClues(settled.puzzle, puzzle), "answer fits");
        Check(verdict != VerdictNone, "judged");
    } else {
        Check(!non.hasGoal, "a puzzle with a goal always has an answer");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    for (const NonEntry& entry : ParseNonText(data, size)) {
        if (entry.Read()) {
            CheckRead(entry.puzzle);
        } else {
            Check(entry.refusal.fault != NonFault::None && entry.refusal.line >= 1, "refusal names its line");
        }
    }

    const std::string& work = WorkFolder();
    const std::string input = work + (size % 2 == 0 ? "input.non" : "input.nonpack");
    Check(ReplaceFile(input, data, size, true), "write the input");
    for (const ImportLine& line : ImportPuzzleFiles({input}, work + "kept/")) {
        if (line.result != ImportResult::Imported && line.result != ImportResult::AlreadyThere) continue;
        const std::vector<NonEntry> kept = ReadNonFile(line.keptPath);
        Check(kept.size() == 1 && kept[0].Read() && kept[0].puzzle.hasGoal, "kept file reads back");
        Check(ClueHash(kept[0].puzzle.puzzle) == ClueHash(line.puzzle.puzzle), "kept under its clue hash");
    }
    if (++runs % 64 == 0) {
        std::error_code ec;
        std::filesystem::remove_all(work + "kept/", ec);
        std::filesystem::remove(work + "kept.index", ec);
    }
    std::error_code ec;
    std::filesystem::remove(input, ec);
    return 0;
}
