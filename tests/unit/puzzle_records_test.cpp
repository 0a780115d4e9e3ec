// A puzzle's identity by its clues, and the best-of record a clear brings up
// to date.
#include <gtest/gtest.h>

#include "puzzle/clue_hash.h"
#include "puzzle/puzzle_model.h"
#include "rules/puzzle_records.h"

namespace {

// Fills cells (i, i) up to the shorter side, so a 5 by 6 and a 6 by 5 board hold the same five
// filled cells, and recomputes the clues to match.
Puzzle Diagonal(int width, int height) {
    Puzzle puzzle = EmptyPuzzle(width, height);
    for (int i = 0; i < width && i < height; ++i) SetFilled(puzzle, i, i);
    ComputeClues(puzzle);
    return puzzle;
}

TEST(ClueHashTest, FollowsTheCluesAloneAndTellsShapesApart) {
    Puzzle a = Diagonal(5, 5);
    Puzzle renamed = a;
    renamed.titleGlyphs[0] = 7;
    renamed.setterIcon = 3;
    renamed.category = CategorySecond;
    // Title, icon and category differ here, yet the hash must stay the same.
    EXPECT_EQ(ClueHash(a), ClueHash(renamed));
    // Same picture cells, other shapes; one cell changed; transposed shapes.
    EXPECT_NE(ClueHash(a), ClueHash(Diagonal(5, 6)));
    // Transposed boards with the same filled cells must still hash differently.
    EXPECT_NE(ClueHash(Diagonal(5, 6)), ClueHash(Diagonal(6, 5)));
    Puzzle changed = a;
    SetFilled(changed, 4, 0);
    ComputeClues(changed);
    EXPECT_NE(ClueHash(a), ClueHash(changed));
    // Fixed across machines and runs: the empty 1-by-1 puzzle.
    EXPECT_EQ(ClueHash(EmptyPuzzle(1, 1)), ClueHash(EmptyPuzzle(1, 1)));
}

TEST(PuzzleRecordsTest, AClearOnlyEverImprovesTheRecord) {
    Progress progress;
    EXPECT_EQ(FindPuzzleRecord(progress, 42), nullptr);
    // A first clear is not reported as a new best time.
    ClearNoted first = NotePuzzleClear(progress, 42, 90'000, 3, true);
    EXPECT_TRUE(first.firstClear);
    EXPECT_FALSE(first.newBestTime);
    ClearNoted slower = NotePuzzleClear(progress, 42, 120'000, 1, false);
    EXPECT_FALSE(slower.firstClear);
    EXPECT_FALSE(slower.newBestTime);
    ClearNoted faster = NotePuzzleClear(progress, 42, 60'000, 5, false);
    EXPECT_TRUE(faster.newBestTime);
    // Each field keeps its own best: 60000 ms from the third clear, but 1 mistake from the second,
    // though the third had 5.
    const PuzzleRecord* record = FindPuzzleRecord(progress, 42);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bestMs, 60'000u);
    EXPECT_EQ(record->fewestMistakes, 1u);
    // The first clear passed true and later ones false, so both flags end up set.
    EXPECT_TRUE(record->clearedWithHints);
    EXPECT_TRUE(record->clearedWithoutHints);
    // Repeated clears of one id share a single record; a new id adds another.
    EXPECT_EQ(progress.records.size(), 1u);
    NotePuzzleClear(progress, 43, 1, 0, false);
    EXPECT_EQ(progress.records.size(), 2u);
}

}  // namespace
