// The line solver: single lines, whole puzzles that line logic does and does not
// settle, contradictions, and the solver tool's two input forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/line_solver.h"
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

Nonogram FromRows(const std::vector<std::string>& rows) {
    int picture[GridSize][GridSize] = {};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) picture[x][y] = rows[y][x] == '#' ? 1 : 0;
    }
    return NonogramFromPicture(picture, static_cast<int>(rows.size()));
}

TEST(LineSolverTest, SolvesALineSolvablePictureToItself) {
    const std::vector<std::string> rows = {".#.#.", "#####", "#####", ".###.", "..#.."};
    int picture[GridSize][GridSize] = {};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) picture[x][y] = rows[y][x] == '#' ? 1 : 0;
    }
    LineSolveResult result = SolveByLines(FromRows(rows));
    EXPECT_TRUE(result.complete);
    EXPECT_FALSE(result.contradiction);
    EXPECT_TRUE(SolvesToPicture(result, picture, 5));
    picture[0][0] = 1;
    EXPECT_FALSE(SolvesToPicture(result, picture, 5));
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
    Nonogram puzzle;
    puzzle.size = 2;
    puzzle.rows[0] = Clue({2});
    puzzle.rows[1] = Clue({2});
    puzzle.columns[0] = Clue({1});
    puzzle.columns[1] = Clue({2});
    EXPECT_TRUE(SolveByLines(puzzle).contradiction);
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
    EXPECT_EQ(input.size, 20);
    EXPECT_EQ(input.title[0], 24);
    EXPECT_EQ(input.setterIcon, 14);
    EXPECT_EQ(input.picture[0][0], 1);
    EXPECT_EQ(input.picture[7][0], 1);
    EXPECT_EQ(input.picture[0][1], 1);
    EXPECT_EQ(input.picture[19][19], 1);
    EXPECT_EQ(input.picture[1][0], 0);
    EXPECT_EQ(input.filledOutside, 0);

    // A 5 by 5 file with a cell beyond its square: counted, not drawn.
    bytes[0] = 0;
    ParseUserPuzzleBytes(bytes, input);
    EXPECT_EQ(input.size, 5);
    EXPECT_EQ(input.filledOutside, 2);  // (7, 0) and (19, 19)

    // A file of one byte is what the game plays: an empty puzzle of that size.
    bytes.resize(1);
    bytes[0] = 2;
    ParseUserPuzzleBytes(bytes, input);
    EXPECT_EQ(input.size, 15);
    EXPECT_EQ(input.fileBytes, 1u);
    EXPECT_EQ(input.picture[0][0], 0);
    EXPECT_EQ(input.setterIcon, 0);
}

TEST(SolverInputTest, TextArtMustBeASquareOfHashesAndDots) {
    PuzzleInput input;
    std::string error;
    ASSERT_TRUE(ParseTextArt("\n.#.\r\n###\n\n.#.  \n", input, error)) << error;
    EXPECT_EQ(input.size, 3);
    EXPECT_EQ(input.picture[1][0], 1);
    EXPECT_EQ(input.picture[0][0], 0);
    const std::vector<std::string> bad = {"", "##\n#\n", "##\n##\n##\n", "#x\n##\n", std::string(21, '#') + "\n"};
    for (const std::string& text : bad) {
        EXPECT_FALSE(ParseTextArt(text, input, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
