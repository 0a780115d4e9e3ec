// The editor's verdict on a picture: a table of small pictures with known
// answers, the bound reached on purpose, and random small pictures checked
// against answers counted by brute force.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/line_solver.h"
#include "puzzle/puzzle_verdict.h"

namespace {

struct Picture {
    int size = 0;
    int cells[GridSize][GridSize] = {};  // [x][y]
};

// Rows of '#' (filled) and '.' (empty), top to bottom.
Picture Draw(const std::vector<std::string>& rows) {
    Picture p;
    p.size = static_cast<int>(rows.size());
    for (int y = 0; y < p.size; ++y) {
        for (int x = 0; x < p.size; ++x) p.cells[x][y] = rows[y][x] == '#' ? 1 : 0;
    }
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
        Picture p = Draw(c.rows);
        EXPECT_EQ(JudgePicture(p.cells, p.size).verdict, c.verdict) << c.what;
    }
}

TEST(PuzzleVerdictTest, AStalledPictureReachesATinyBound) {
    // The bound counts line solves of the search, so the same picture gives
    // the same verdict on every machine; too small a bound proves nothing.
    const Picture unique = Draw({".....", ".#...", ".#.#.", "#.#..", "#.#.."});
    const Picture several = Draw({"#....", ".#...", ".....", ".....", "....."});
    for (const Picture* p : {&unique, &several}) {
        VerdictReport tiny = JudgePicture(p->cells, p->size, 1);
        EXPECT_EQ(tiny.verdict, VerdictSearchBoundHit);
        VerdictReport again = JudgePicture(p->cells, p->size, 1);
        EXPECT_EQ(again.lineSolves, tiny.lineSolves);
    }
    // Line logic alone needs no search, so even a bound of 0 does not matter.
    const Picture heart = Draw({".#.#.", "#####", "#####", ".###.", "..#.."});
    EXPECT_EQ(JudgePicture(heart.cells, heart.size, 0).verdict, VerdictLineSolvable);
}

// Counts the answers of the picture's clues, up to two, by trying every
// combination of row placements: slow, but sure, for pictures up to 6 a side.
int CountAnswers(const Picture& p) {
    const Nonogram puzzle = NonogramFromPicture(p.cells, p.size);
    const int n = p.size;
    auto fits = [n](const LineClue& clue, unsigned bits) {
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
    for (int y = 0; y < n; ++y) {
        for (unsigned bits = 0; bits < (1u << n); ++bits) {
            if (fits(puzzle.rows[y], bits)) options[y].push_back(bits);
        }
    }
    unsigned rows[GridSize] = {};
    int answers = 0;
    auto search = [&](auto& self, int y) -> void {
        if (answers >= 2) return;
        if (y == n) {
            for (int x = 0; x < n; ++x) {
                unsigned column = 0;
                for (int r = 0; r < n; ++r) column |= (rows[r] >> x & 1) << r;
                if (!fits(puzzle.columns[x], column)) return;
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
        Picture p;
        p.size = 4 + i % 3;
        const unsigned percent = 35 + random() % 30;
        for (int x = 0; x < p.size; ++x) {
            for (int y = 0; y < p.size; ++y) p.cells[x][y] = random() % 100 < percent ? 1 : 0;
        }
        const bool lineSolves = SolveByLines(NonogramFromPicture(p.cells, p.size)).complete;
        const int answers = CountAnswers(p);
        ASSERT_GE(answers, 1) << "a picture is an answer of its own clues";
        const PuzzleVerdict expected = lineSolves     ? VerdictLineSolvable
                                       : answers == 1 ? VerdictNeedsGuessing
                                                      : VerdictSeveralAnswers;
        stalled += lineSolves ? 0 : 1;
        EXPECT_EQ(JudgePicture(p.cells, p.size).verdict, expected) << "picture " << i;
    }
    EXPECT_GT(stalled, 100) << "too few pictures reach the search to test it";
}

}  // namespace
