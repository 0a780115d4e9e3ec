// The editor's verdict on a picture: a table of small pictures with known
// answers, the same pictures far out on a 75 by 50 board, the bound reached on
// purpose, and random small pictures checked against answers counted by brute
// force.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/line_solver.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_verdict.h"

namespace {

// Rows of '#' (filled) and '.' (empty), top to bottom, with their top left
// corner at (left, top) of a board of width by height cells (by default just
// the rows' own).
Puzzle Draw(const std::vector<std::string>& rows, int width = 0, int height = 0, int left = 0, int top = 0) {
    const int columns = static_cast<int>(rows[0].size());
    Puzzle p = EmptyPuzzle(width > 0 ? width : columns, height > 0 ? height : static_cast<int>(rows.size()));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < columns; ++x) SetFilled(p, left + x, top + y, rows[y][x] == '#');
    }
    ComputeClues(p);
    return p;
}

TEST(PuzzleVerdictTest, SmallPicturesGetTheirVerdict) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        PuzzleVerdict verdict;
    };
    const Case cases[] = {
        {"heart: line logic solves it", {".#.#.", "#####", "#####", ".###.", "..#.."}, VerdictLineSolvable},
        {"empty: every clue is 0", {".....", ".....", ".....", ".....", "....."}, VerdictLineSolvable},
        {"full", {"#####", "#####", "#####", "#####", "#####"}, VerdictLineSolvable},
        {"one cell", {"#"}, VerdictLineSolvable},
        // Line logic fixes nothing of the lower rows, yet only this picture
        // fits (counted by brute force when the case was chosen).
        {"unique, needs guessing", {".....", ".#...", ".#.#.", "#.#..", "#.#.."}, VerdictNeedsGuessing},
        {"unique 6 by 6, needs guessing",
         {"#.....", ".###.#", "...#..", "#....#", ".##...", ".#####"},
         VerdictNeedsGuessing},
        {"two diagonals swap", {"#....", ".#...", ".....", ".....", "....."}, VerdictSeveralAnswers},
        {"swap far from the corner, 20 by 20",
         {"....................", "....................", "....................", "....................",
          "....................", "....................", "....................", "....................",
          "....................", "....................", "....................", "....................",
          "....................", "....................", "....................", "....................",
          "....................", "....................", "...............#....", "................#..."},
         VerdictSeveralAnswers},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgePicture(Draw(c.rows)).verdict, c.verdict) << c.what;
        // The same picture in the bottom right corner of a 75 by 50 board, its
        // lines in or across the upper word of the wide masks: the empty lines
        // around it change nothing.
        const int size = static_cast<int>(c.rows.size());
        EXPECT_EQ(JudgePicture(Draw(c.rows, 75, 50, 75 - size, 50 - size)).verdict, c.verdict) << c.what << ", 75 by 50";
    }
}

TEST(PuzzleVerdictTest, AStalledPictureReachesATinyBound) {
    // The bound counts line solves of the search, so the same picture gives
    // the same verdict on every machine; too small a bound proves nothing.
    const Puzzle unique = Draw({".....", ".#...", ".#.#.", "#.#..", "#.#.."});
    const Puzzle several = Draw({"#....", ".#...", ".....", ".....", "....."});
    for (const Puzzle* p : {&unique, &several}) {
        VerdictReport tiny = JudgePicture(*p, 1);
        EXPECT_EQ(tiny.verdict, VerdictSearchBoundHit);
        VerdictReport again = JudgePicture(*p, 1);
        EXPECT_EQ(again.lineSolves, tiny.lineSolves);
    }
    // Line logic alone needs no search, so even a bound of 0 does not matter.
    const Puzzle heart = Draw({".#.#.", "#####", "#####", ".###.", "..#.."});
    EXPECT_EQ(JudgePicture(heart, 0).verdict, VerdictLineSolvable);
}

// Counts the answers of the picture's clues, up to two, by trying every
// combination of row placements: slow, but sure, for pictures up to 6 a side.
int CountAnswers(const Puzzle& puzzle) {
    const int width = puzzle.width;
    const int height = puzzle.height;
    auto fits = [](const LineClue& clue, unsigned bits, int n) {
        int run = 0;
        int k = 0;
        for (int i = 0; i <= n; ++i) {
            if (i < n && (bits >> i & 1)) {
                ++run;
            } else if (run > 0) {
                if (k >= clue.count || clue.runs[k] != run) return false;
                ++k;
                run = 0;
            }
        }
        return k == clue.count;
    };
    std::vector<unsigned> options[GridSize];
    for (int y = 0; y < height; ++y) {
        for (unsigned bits = 0; bits < (1u << width); ++bits) {
            if (fits(puzzle.rowClues[y], bits, width)) options[y].push_back(bits);
        }
    }
    unsigned rows[GridSize] = {};
    int answers = 0;
    auto search = [&](auto& self, int y) -> void {
        if (answers >= 2) return;
        if (y == height) {
            for (int x = 0; x < width; ++x) {
                unsigned column = 0;
                for (int r = 0; r < height; ++r) column |= (rows[r] >> x & 1) << r;
                if (!fits(puzzle.columnClues[x], column, height)) return;
            }
            ++answers;
            return;
        }
        for (unsigned bits : options[y]) {
            rows[y] = bits;
            self(self, y + 1);
        }
    };
    search(search, 0);
    return answers;
}

TEST(PuzzleVerdictTest, AgreesWithBruteForceOnRandomSmallPictures) {
    std::mt19937 random(1818u);
    int stalled = 0;
    for (int i = 0; i < 600; ++i) {
        // Squares of 4 to 6 cells a side, and as many oblongs of 4 to 6 by 4 to 6.
        const int width = 4 + i % 3;
        const int height = i % 2 == 0 ? width : 4 + (i / 3) % 3;
        const unsigned percent = 35 + random() % 30;
        Puzzle p = EmptyPuzzle(width, height);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) SetFilled(p, x, y, random() % 100 < percent);
        }
        ComputeClues(p);
        const bool lineSolves = SolveByLines(p).complete;
        const int answers = CountAnswers(p);
        ASSERT_GE(answers, 1) << "a picture is an answer of its own clues";
        const PuzzleVerdict expected = lineSolves     ? VerdictLineSolvable
                                       : answers == 1 ? VerdictNeedsGuessing
                                                      : VerdictSeveralAnswers;
        stalled += lineSolves ? 0 : 1;
        EXPECT_EQ(JudgePicture(p).verdict, expected) << "picture " << i << ", " << width << " by " << height;
    }
    EXPECT_GT(stalled, 100) << "too few pictures reach the search to test it";
}

}  // namespace
