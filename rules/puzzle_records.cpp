/*
 * Keeps one record per clue hash: lookup scans progress.records in order, and a clear either
 * appends a new record or improves the one found.
 */
#include "rules/puzzle_records.h"

#include <algorithm>

const PuzzleRecord* FindPuzzleRecord(const Progress& progress, uint64_t clueHash) {
    for (const PuzzleRecord& record : progress.records) {
        if (record.clueHash == clueHash) return &record;
    }
    return nullptr;
}

// An unseen hash appends a record with this clear as its bests and reports only firstClear;
// otherwise a strictly faster time sets newBestTime, so a tie does not.
ClearNoted NotePuzzleClear(Progress& progress, uint64_t clueHash, uint32_t timeMs, uint32_t mistakes, bool hintsUsed) {
    ClearNoted noted;
    auto found = std::find_if(progress.records.begin(), progress.records.end(),
                              [clueHash](const PuzzleRecord& record) { return record.clueHash == clueHash; });
    if (found == progress.records.end()) {
        PuzzleRecord record;
        record.clueHash = clueHash;
        record.bestMs = timeMs;
        record.fewestMistakes = mistakes;
        (hintsUsed ? record.clearedWithHints : record.clearedWithoutHints) = true;
        progress.records.push_back(record);
        noted.firstClear = true;
        return noted;
    }
    if (timeMs < found->bestMs) {
        found->bestMs = timeMs;
        noted.newBestTime = true;
    }
    // Fewer mistakes are kept without any flag.
    found->fewestMistakes = std::min(found->fewestMistakes, mistakes);
    (hintsUsed ? found->clearedWithHints : found->clearedWithoutHints) = true;
    return noted;
}
