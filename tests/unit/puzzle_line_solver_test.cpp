// The line solver: single lines, against every placement and against the
// previous solver, and lines of up to 99 cells across the words of the wide
// masks; whole puzzles under both schedules and on every width of mask, that
// line logic does and does not settle, contradictions; and the solver tool's
// two input forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <bitset>
#include <random>
#include <string>
#include <vector>

#include "puzzle/line_solver.h"
#include "puzzle/puzzle_model.h"
#include "tools/solve/baseline_solvers.h"
#include "tools/solve/puzzle_input.h"

namespace {

LineClue Clue(std::vector<int> runs) {
    LineClue clue;
    for (int run : runs) clue.runs[clue.count++] = run;
    return clue;
}

// A line as text: '#' filled, '.' empty, '?' unknown.
std::vector<int8_t> Line(const std::string& text) {
    std::vector<int8_t> line;
    for (char c : text) line.push_back(c == '#' ? CellFilled : c == '.' ? CellEmpty : CellUnknown);
    return line;
}

std::string Text(const std::vector<int8_t>& line) {
    std::string text;
    for (int8_t c : line) text += c == CellFilled ? '#' : c == CellEmpty ? '.' : '?';
    return text;
}

// The bit operations the solver and the verdict are written over, on each
// width of mask, with the wide mask's carries and shifts across its two words.
TEST(LineMaskTest, EveryWidthCountsFindsAndShiftsAlike) {
    std::mt19937_64 random(128);
    for (int trial = 0; trial < 2000; ++trial) {
        const uint64_t low = random() >> (random() % 64);
        const uint64_t high = random() >> (random() % 64);
        const WideMask wide(low, high);
        std::bitset<128> bits;
        for (int i = 0; i < 64; ++i) {
            bits[i] = (low >> i & 1) != 0;
            bits[64 + i] = (high >> i & 1) != 0;
        }
        EXPECT_EQ(BitCount(wide), static_cast<int>(bits.count()));
        EXPECT_EQ(BitCount(low), std::popcount(low));
        EXPECT_EQ(BitCount(static_cast<uint32_t>(low)), std::popcount(static_cast<uint32_t>(low)));
        if (bits.any()) {
            int lowest = 0;
            while (!bits[lowest]) ++lowest;
            int highest = 127;
            while (!bits[highest]) --highest;
            EXPECT_EQ(LowestBit(wide), lowest);
            EXPECT_EQ(HighestBit(wide), highest);
            EXPECT_FALSE(TestBit(WithoutLowestBit(wide), lowest));
            EXPECT_EQ(BitCount(WithoutLowestBit(wide)), BitCount(wide) - 1);
        }
        int ones = 0;
        while (ones < 128 && bits[ones]) ++ones;
        EXPECT_EQ(LowOnes(wide), ones);
        const int n = static_cast<int>(random() % 128);
        for (int i = 0; i < 128; ++i) {
            EXPECT_EQ(TestBit(wide << n, i), i >= n && bits[i - n]) << n << " " << i;
            EXPECT_EQ(TestBit(wide >> n, i), i + n < 128 && bits[i + n]) << n << " " << i;
        }
        // A carry out of the low word goes into the high one, and a borrow back.
        EXPECT_EQ(WideMask(~uint64_t(0), high) + WideMask(1), WideMask(0, high + 1));
        EXPECT_EQ(WideMask(0, high + 1) - WideMask(1), WideMask(~uint64_t(0), high));
        EXPECT_EQ(wide + wide, wide << 1);  // doubling is a shift, carry included
        EXPECT_EQ(LowBits<WideMask>(n), (WideMask(1) << n) - WideMask(1));
        EXPECT_EQ(BitCount(LowBits<WideMask>(n)), n);
    }
}

TEST(LineSolverTest, SingleLinesKeepOnlyWhatEveryPlacementAgreesOn) {
    struct Case {
        std::vector<int> runs;
        std::string before;
        std::string after;  // empty: a contradiction
    };
    const Case cases[] = {
        {{}, "?????", "....."},                       // no runs: all empty
        {{5}, "?????", "#####"},
        {{3}, "?????", "??#??"},                      // the overlap of the extremes
        {{2, 2}, "?????", "##.##"},                   // runs plus gap fill the line
        {{1, 1}, "?????", "?????"},                   // nothing certain
        {{2}, "?#???", "?#?.."},
        {{1}, "?#???", ".#..."},
        {{1, 2}, "??##?", "#.##."},                   // the 2 is placed, the 1 before it
        {{3}, "??.??", ""},                           // no room on either side
        {{1}, "#?#??", ""},                           // two filled cells, one run of 1
        {{2, 1}, "?????.????", "?????.????"},
        {{4}, "?????.??", "?###?..."},               // too long for the right part
        {{6}, "?????", ""},                           // longer than the line
        {{2, 1}, "##..#", "##..#"},                   // complete and right
        {{1, 1}, "##...", ""},                        // complete and wrong
        // Lines longer than 64 cells, across both words of the wide masks.
        {{60}, std::string(99, '?'), std::string(39, '?') + std::string(21, '#') + std::string(39, '?')},
        {{33, 33, 31}, std::string(99, '?'), std::string(33, '#') + "." + std::string(33, '#') + "." + std::string(31, '#')},
        {{1, 1}, std::string(70, '?') + "#" + std::string(28, '?'),
         std::string(69, '?') + ".#." + std::string(27, '?')},
        {{99}, std::string(98, '?') + ".", ""},
        {{40, 40}, std::string(80, '?'), ""},          // 81 cells needed
    };
    for (const Case& c : cases) {
        std::vector<int8_t> line = Line(c.before);
        bool ok = SolveLine(Clue(c.runs), line.data(), static_cast<int>(line.size()));
        if (c.after.empty()) {
            EXPECT_FALSE(ok) << c.before;
        } else {
            EXPECT_TRUE(ok) << c.before;
            EXPECT_EQ(Text(line), c.after) << c.before;
        }
    }
}

// The runs of a line of length cells, bit i filled.
std::vector<int> RunsOf(unsigned bits, int length) {
    std::vector<int> runs;
    for (int i = 0; i < length; ++i) {
        if (!(bits >> i & 1)) continue;
        if (i == 0 || !(bits >> (i - 1) & 1)) runs.push_back(0);
        runs.back() += 1;
    }
    return runs;
}

// Random lines with a fixed seed: clues of random pictures, sometimes with a run
// changed, and known cells that sometimes disagree with the picture. Up to 10
// cells the answer is checked against every filling of the line; at every
// length against the previous solver and the enumerating reference.
TEST(LineSolverTest, SingleLinesMatchEveryFillingAndThePreviousSolver) {
    std::mt19937 random(15);
    int contradictions = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int length = 1 + static_cast<int>(random() % GridSize);
        unsigned picture = random() & ((1u << length) - 1);
        std::vector<int> runs = RunsOf(picture, length);
        if (!runs.empty() && random() % 8 == 0) runs[random() % runs.size()] += 1;
        std::vector<int8_t> line(length);
        for (int i = 0; i < length; ++i) {
            int pick = static_cast<int>(random() % 10);
            bool filled = pick < 9 ? (picture >> i & 1) : (random() & 1);
            line[i] = pick < 5 ? CellUnknown : filled ? CellFilled : CellEmpty;
        }
        const std::string before = Text(line);
        SCOPED_TRACE(before);
        std::vector<int8_t> ours = line;
        std::vector<int8_t> previous = line;
        std::vector<int8_t> enumerated = line;
        bool ok = SolveLine(Clue(runs), ours.data(), length);
        EXPECT_EQ(ok, SolveLineWithTables(Clue(runs), previous.data(), length));
        EXPECT_EQ(ok, SolveLineByEnumeration(Clue(runs), enumerated.data(), length));
        EXPECT_EQ(Text(ours), ok ? Text(previous) : before);
        EXPECT_EQ(Text(enumerated), Text(previous));
        contradictions += ok ? 0 : 1;
        if (length > 10) continue;

        // Every filling that agrees with the known cells and has the clue's runs.
        bool canFill[GridSize] = {};
        bool canEmpty[GridSize] = {};
        bool any = false;
        for (unsigned bits = 0; bits < (1u << length); ++bits) {
            bool agrees = RunsOf(bits, length) == runs;
            for (int i = 0; i < length && agrees; ++i) {
                agrees = line[i] == CellUnknown || (line[i] == CellFilled) == static_cast<bool>(bits >> i & 1);
            }
            if (!agrees) continue;
            any = true;
            for (int i = 0; i < length; ++i) (bits >> i & 1 ? canFill : canEmpty)[i] = true;
        }
        ASSERT_EQ(ok, any);
        for (int i = 0; i < length && any; ++i) {
            int8_t expected = canFill[i] && canEmpty[i] ? CellUnknown : canFill[i] ? CellFilled : CellEmpty;
            EXPECT_EQ(ours[i], expected) << i;
        }
    }
    EXPECT_GT(contradictions, 100);  // the table really holds both kinds of line
}

// A line of up to 20 cells set among known empty cells anywhere in a line of
// up to 99 (so that its runs cross from one word of a wide mask to the other)
// solves exactly as it does alone.
TEST(LineSolverTest, AShortLineAnywhereInALongOneSolvesAsAlone) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 2000; ++trial) {
        const int length = 1 + static_cast<int>(random() % GridSize);
        const int total = length + static_cast<int>(random() % (MaxSide - length + 1));
        const int offset = static_cast<int>(random() % (total - length + 1));
        unsigned picture = random() & ((1u << length) - 1);
        std::vector<int> runs = RunsOf(picture, length);
        if (!runs.empty() && random() % 8 == 0) runs[random() % runs.size()] += 1;
        std::vector<int8_t> line(length);
        for (int i = 0; i < length; ++i) {
            const bool known = random() % 2 == 0;
            line[i] = !known ? CellUnknown : (picture >> i & 1) ? CellFilled : CellEmpty;
        }
        std::vector<int8_t> wide(total, CellEmpty);
        std::copy(line.begin(), line.end(), wide.begin() + offset);
        SCOPED_TRACE(testing::Message() << Text(line) << " at " << offset << " of " << total);
        const bool ok = SolveLine(Clue(runs), line.data(), length);
        ASSERT_EQ(SolveLine(Clue(runs), wide.data(), total), ok);
        if (!ok) continue;
        EXPECT_EQ(Text(std::vector<int8_t>(wide.begin() + offset, wide.begin() + offset + length)), Text(line));
        EXPECT_EQ(Text(std::vector<int8_t>(wide.begin(), wide.begin() + offset)), std::string(offset, '.'));
        EXPECT_EQ(Text(std::vector<int8_t>(wide.begin() + offset + length, wide.end())),
                  std::string(total - offset - length, '.'));
    }
}

// The cells of two results inside the puzzle: only those are ever set.
bool SameCells(const LineSolveResult& a, const LineSolveResult& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int x = 0; x < a.width; ++x) {
        for (int y = 0; y < a.height; ++y) {
            if (a.cells[x][y] != b.cells[x][y]) return false;
        }
    }
    return true;
}

// A random picture of width by height cells, percent filled, and its clues.
Puzzle RandomPicture(std::mt19937& random, int width, int height, unsigned percent) {
    Puzzle puzzle = EmptyPuzzle(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) SetFilled(puzzle, x, y, random() % 100 < percent);
    }
    ComputeClues(puzzle);
    return puzzle;
}

// Random puzzles with a fixed seed, of every width and height up to 20, some
// with a clue changed so that they have no solution or several: SolveByLines
// gives exactly the previous solver's result, sweep counts included (the
// catalogue's difficulty figures), and the same line work under the
// benchmark's queue reaches the same answer.
TEST(LineSolverTest, BothSchedulesGiveThePreviousSolversAnswers) {
    std::mt19937 random(1515);
    int solved = 0;
    int contradictions = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const int width = 1 + static_cast<int>(random() % GridSize);
        const int height = trial % 2 == 0 ? width : 1 + static_cast<int>(random() % GridSize);
        const unsigned percent = 30 + random() % 50;
        Puzzle puzzle = RandomPicture(random, width, height, percent);
        if (random() % 4 == 0) {
            LineClue& clue = puzzle.rowClues[random() % height];
            if (clue.count > 0) clue.runs[random() % clue.count] += 1;
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << width << " by " << height);
        LineSolveResult previous = SolveByTablesInSweeps(puzzle);
        LineSolveResult sweeps = SolveByLines(puzzle);
        LineSolveResult queued = SolveByMasksMostChangedFirst(puzzle);
        EXPECT_EQ(sweeps.contradiction, previous.contradiction);
        EXPECT_EQ(sweeps.complete, previous.complete);
        EXPECT_EQ(sweeps.rounds, previous.rounds);
        EXPECT_EQ(sweeps.unknownAfterFirstRound, previous.unknownAfterFirstRound);
        EXPECT_EQ(sweeps.lineSolves, previous.lineSolves);
        EXPECT_TRUE(SameCells(sweeps, previous));
        EXPECT_EQ(queued.contradiction, previous.contradiction);
        EXPECT_EQ(queued.complete, previous.complete);
        if (!previous.contradiction) {
            EXPECT_TRUE(SameCells(queued, previous));
        }
        solved += previous.complete ? 1 : 0;
        contradictions += previous.contradiction ? 1 : 0;
    }
    // The set holds solved, stuck and contradictory puzzles alike.
    EXPECT_GT(solved, 100);
    EXPECT_GT(contradictions, 50);
    EXPECT_GT(600 - solved - contradictions, 50);
}

// The same puzzle on every width of mask: a puzzle of up to 31 cells each way,
// padded with empty lines to the right and below so that the solver takes 64-bit
// and then wide masks for it, fixes the same cells, finds the same
// contradictions and solves the same puzzles completely.
TEST(LineSolverTest, EveryWidthOfMaskGivesTheSameAnswer) {
    std::mt19937 random(3164);
    int solved = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 1 + static_cast<int>(random() % 31);
        const int height = 1 + static_cast<int>(random() % 31);
        Puzzle puzzle = RandomPicture(random, width, height, 40 + random() % 40);
        if (random() % 4 == 0) {
            LineClue& clue = puzzle.columnClues[random() % width];
            if (clue.count > 0) clue.runs[random() % clue.count] += 1;
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << width << " by " << height);
        const LineSolveResult narrow = SolveByLines(puzzle);
        solved += narrow.complete ? 1 : 0;
        for (int padded : {50, MaxSide}) {
            Puzzle wide = puzzle;
            wide.width = padded;
            wide.height = height + (padded - width) / 2;
            const LineSolveResult result = SolveByLines(wide);
            EXPECT_EQ(result.contradiction, narrow.contradiction) << padded;
            EXPECT_EQ(result.complete, narrow.complete) << padded;
            if (narrow.contradiction) continue;
            for (int x = 0; x < wide.width; ++x) {
                for (int y = 0; y < wide.height; ++y) {
                    const int8_t expected = x < width && y < height ? narrow.cells[x][y] : int8_t{CellEmpty};
                    ASSERT_EQ(result.cells[x][y], expected) << x << "," << y << " of " << padded;
                }
            }
        }
    }
    EXPECT_GT(solved, 50);
}

Puzzle FromRows(const std::vector<std::string>& rows) {
    Puzzle puzzle = EmptyPuzzle(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            SetFilled(puzzle, static_cast<int>(x), static_cast<int>(y), rows[y][x] == '#');
        }
    }
    ComputeClues(puzzle);
    return puzzle;
}

TEST(LineSolverTest, SolvesALineSolvablePictureToItself) {
    Puzzle picture = FromRows({".#.#.", "#####", "#####", ".###.", "..#.."});
    LineSolveResult result = SolveByLines(picture);
    EXPECT_TRUE(result.complete);
    EXPECT_FALSE(result.contradiction);
    EXPECT_TRUE(SolvesToPicture(result, picture));
    SetFilled(picture, 0, 0);
    EXPECT_FALSE(SolvesToPicture(result, picture));
}

TEST(LineSolverTest, LeavesAPuzzleWithTwoSolutionsOpen) {
    // A diagonal pair: its mirror image has the same clues.
    LineSolveResult result = SolveByLines(FromRows({"#....", ".#...", ".....", ".....", "....."}));
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.contradiction);
    EXPECT_EQ(result.cells[0][0], CellUnknown);
    EXPECT_EQ(result.cells[4][4], CellEmpty);
}

TEST(LineSolverTest, ReportsCluesWithoutAnySolution) {
    Puzzle puzzle = EmptyPuzzle(2, 2);
    puzzle.rowClues[0] = Clue({2});
    puzzle.rowClues[1] = Clue({2});
    puzzle.columnClues[0] = Clue({1});
    puzzle.columnClues[1] = Clue({2});
    EXPECT_TRUE(SolveByLines(puzzle).contradiction);
    // A board without cells, or wider than any, is no puzzle either.
    for (int width : {0, MaxSide + 1}) {
        Puzzle odd = EmptyPuzzle(5, 5);
        odd.width = width;
        EXPECT_TRUE(SolveByLines(odd).contradiction) << width;
    }
}

TEST(SolverInputTest, UserFileBytesFollowTheFileLayout) {
    std::vector<unsigned char> bytes(62, 0);
    bytes[0] = 7;    // read as 3: 20 by 20
    bytes[1] = 24;   // first title code
    bytes[11] = 14;  // setter icon
    bytes[12] = 0x81;  // cells 0 and 7: (0, 0) and (7, 0)
    bytes[14] = 0x10;  // cell 20: (0, 1)
    bytes[61] = 0x80;  // cell 399: (19, 19)
    bytes.push_back(0xFF);  // bytes after the 62nd are ignored
    PuzzleInput input;
    ParseUserPuzzleBytes(bytes, input);
    EXPECT_EQ(input.puzzle.width, 20);
    EXPECT_EQ(input.puzzle.height, 20);
    EXPECT_EQ(input.puzzle.titleGlyphs[0], 24);
    EXPECT_EQ(input.puzzle.setterIcon, 14);
    EXPECT_TRUE(Filled(input.puzzle, 0, 0));
    EXPECT_TRUE(Filled(input.puzzle, 7, 0));
    EXPECT_TRUE(Filled(input.puzzle, 0, 1));
    EXPECT_TRUE(Filled(input.puzzle, 19, 19));
    EXPECT_FALSE(Filled(input.puzzle, 1, 0));
    EXPECT_EQ(input.puzzle.rowClues[0].count, 2);  // the clues come with the picture
    EXPECT_EQ(input.filledOutside, 0);

    // A 5 by 5 file with a cell beyond its square: counted, not drawn.
    bytes[0] = 0;
    ParseUserPuzzleBytes(bytes, input);
    EXPECT_EQ(input.puzzle.width, 5);
    EXPECT_EQ(input.filledOutside, 2);  // (7, 0) and (19, 19)
    EXPECT_EQ(FilledCount(input.puzzle), 2);  // (0, 0) and (0, 1)

    // A file of one byte is what the game plays: an empty puzzle of that size.
    bytes.resize(1);
    bytes[0] = 2;
    ParseUserPuzzleBytes(bytes, input);
    EXPECT_EQ(input.puzzle.width, 15);
    EXPECT_EQ(input.fileBytes, 1u);
    EXPECT_EQ(FilledCount(input.puzzle), 0);
    EXPECT_EQ(input.puzzle.setterIcon, 0);
}

TEST(SolverInputTest, TextArtMustBeASquareOfHashesAndDots) {
    PuzzleInput input;
    std::string error;
    ASSERT_TRUE(ParseTextArt("\n.#.\r\n###\n\n.#.  \n", input, error)) << error;
    EXPECT_EQ(input.puzzle.width, 3);
    EXPECT_EQ(input.puzzle.height, 3);
    EXPECT_TRUE(Filled(input.puzzle, 1, 0));
    EXPECT_FALSE(Filled(input.puzzle, 0, 0));
    EXPECT_EQ(input.puzzle.columnClues[1].count, 1);
    const std::vector<std::string> bad = {"", "##\n#\n", "##\n##\n##\n", "#x\n##\n", std::string(21, '#') + "\n"};
    for (const std::string& text : bad) {
        EXPECT_FALSE(ParseTextArt(text, input, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
