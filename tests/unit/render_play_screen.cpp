// The play screens' draw calls: where the board, highlights, clues, intro, clock,
// corner figure, banners, title reveal and pause overlay go, with their alphas.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "puzzle/glyph_table.h"
#include "puzzle/puzzle_model.h"
#include "scenes/play/board_view_draw.h"
#include "scenes/play/play_scene.h"
#include "tests/unit/render_draw_log.h"

namespace {

// Play's clue tables for the solution drawn into it, as StartPlay sets them;
// the rest of play stays as the test left it.
void ComputeClues(GameState& state) {
    auto loaded = std::make_unique<PlayState>(state.play);
    SetPlayPuzzle(*loaded, PlayPuzzle(state.play));
    std::memcpy(state.play.rowClues, loaded->rowClues, sizeof state.play.rowClues);
    std::memcpy(state.play.columnClues, loaded->columnClues, sizeof state.play.columnClues);
}

class PlayScreenTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        state->machine.scene = ScenePlay;
        state->play.timeLeft = 1800.9;
        state->play.introTimer = 5;
        for (int& g : state->play.titleGlyphs) g = BlankGlyph;
    }
};

struct BoardCase {
    int sizeClass;
    int gridX, gridY;
    int rowHighlightX, columnHighlightY;
};

constexpr BoardCase Boards[] = {
    {0, 304, 224, 257, 177},
    {1, 280, 200, 201, 121},
    {2, 264, 184, 137, 57},
    {3, 240, 160, 81, 1},
};

TEST_F(PlayScreenTest, CellsAndAllTenCluePlacesStandBySizeClass) {
    for (const BoardCase& b : Boards) {
        SCOPED_TRACE(b.sizeClass);
        state->play.sizeClass = b.sizeClass;
        const int n = 5 * (b.sizeClass + 1);
        state->play.board.marks[1][0] = MarkFilled;
        state->play.board.marks[0][1] = MarkCrossed;
        Frame();
        EXPECT_EQ(DrawsOf(FilledCell).size(), 1u);
        EXPECT_EQ(IndexOf(FilledCell, b.gridX + 16, b.gridY), IndexOf(EmptyCell, b.gridX, b.gridY + 16 * (n - 1)) + 1)
            << "cells go column by column";
        EXPECT_GE(IndexOf(CrossedCell, b.gridX, b.gridY + 16), 0);
        EXPECT_GE(IndexOf(EmptyCell, b.gridX + 16 * (n - 1), b.gridY + 16 * (n - 1)), 0);
        EXPECT_EQ(DrawsOf(EmptyCell).size(), static_cast<size_t>(n * n - 2));
        // Every clue place is drawn, empty ones as cell 0: 10 places for each row and column.
        EXPECT_EQ(DrawsOf(ClueNumbers(0)).size(), static_cast<size_t>(20 * n));
        int rowPlace0 = IndexOf(ClueNumbers(0), b.gridX - 16, b.gridY);
        int rowPlace9 = IndexOf(ClueNumbers(0), b.gridX - 160, b.gridY + 16 * (n - 1));
        int columnPlace0 = IndexOf(ClueNumbers(0), b.gridX, b.gridY - 16);
        int columnPlace9 = IndexOf(ClueNumbers(0), b.gridX + 16 * (n - 1), b.gridY - 160);
        EXPECT_GE(rowPlace0, 0);
        EXPECT_LT(rowPlace0, rowPlace9);
        EXPECT_LT(rowPlace9, columnPlace0) << "row clues come before column clues";
        EXPECT_LT(columnPlace0, columnPlace9);
        state->play.board.marks[1][0] = state->play.board.marks[0][1] = MarkEmpty;
    }
    // The outermost places of the largest board reach x = 80 and y = 0.
    EXPECT_GE(IndexOf(ClueNumbers(0), 80, 160), 0);
    EXPECT_GE(IndexOf(ClueNumbers(0), 240, 0), 0);
}

TEST_F(PlayScreenTest, SizeClassZeroCluePlacesRunOutFromTheGrid) {
    state->play.sizeClass = 0;
    Frame();
    for (int k = 0; k < 10; ++k) {
        EXPECT_GE(IndexOf(ClueNumbers(0), 288 - 16 * k, 224), 0) << "row place " << k;
        EXPECT_GE(IndexOf(ClueNumbers(0), 304, 208 - 16 * k), 0) << "column place " << k;
    }
    EXPECT_EQ(IndexOf(ClueNumbers(0), 128, 224), -1);
    EXPECT_EQ(IndexOf(ClueNumbers(0), 304, 48), -1);
}

TEST_F(PlayScreenTest, SingleRunRowShowsItsNumberNextToTheGridAndZerosFurtherOut) {
    state->play.sizeClass = 1;
    for (int x = 2; x < 9; ++x) state->play.solution[x][3] = 1;  // one run of 7 in row 3
    ComputeClues(*state);
    Frame();
    EXPECT_GE(IndexOf(ClueNumbers(7), 280 - 16, 200 + 48), 0);
    for (int k = 1; k < 10; ++k) EXPECT_GE(IndexOf(ClueNumbers(0), 280 - 16 - 16 * k, 248), 0) << "place " << k;
    // The columns 2..8 each have a single run of 1, next to the grid.
    EXPECT_EQ(DrawsOf(ClueNumbers(1)).size(), 7u);
    EXPECT_GE(IndexOf(ClueNumbers(1), 280 + 32, 184), 0);
}

// A line's numbers are dimmed while its filled cells form exactly its runs,
// whether or not they are the answer's cells; one filled cell more, or a run
// split or joined, shows them plainly again.
TEST_F(PlayScreenTest, FinishedLineDimsItsCluesAndOneCellMoreUndimsThem) {
    state->play.sizeClass = 0;
    state->play.solution[0][2] = state->play.solution[1][2] = state->play.solution[3][2] = 1;  // row 2: 2 1
    ComputeClues(*state);
    auto rowDimmed = [&] {
        Frame();
        bool two = IndexOf(DimmedClueNumbers(2), 304 - 32, 256) >= 0;
        bool one = IndexOf(DimmedClueNumbers(1), 304 - 16, 256) >= 0;
        EXPECT_EQ(two, one) << "a line dims all its numbers or none";
        EXPECT_EQ(IndexOf(ClueNumbers(2), 304 - 32, 256) < 0, two);
        return two;
    };
    EXPECT_FALSE(rowDimmed());
    state->play.board.marks[1][2] = state->play.board.marks[2][2] = state->play.board.marks[4][2] = MarkFilled;  // other cells, same runs
    state->play.board.marks[0][2] = MarkCrossed;
    EXPECT_TRUE(rowDimmed());
    state->play.board.marks[3][2] = MarkFilled;  // 2 and 1 joined into 4
    EXPECT_FALSE(rowDimmed());
    state->play.board.marks[3][2] = MarkEmpty;
    state->play.board.marks[0][2] = MarkFilled;  // 3 1
    EXPECT_FALSE(rowDimmed());
    // Column 3 (a single 1 in row 2) dims when that one cell is its only fill.
    state->play.board.marks[0][2] = state->play.board.marks[1][2] = state->play.board.marks[2][2] = state->play.board.marks[4][2] = MarkEmpty;
    state->play.board.marks[3][4] = MarkFilled;
    Frame();
    EXPECT_GE(IndexOf(DimmedClueNumbers(1), 304 + 48, 208), 0);
    EXPECT_EQ(IndexOf(DimmedClueNumbers(1), 304 - 16, 256), -1);
}

TEST_F(PlayScreenTest, HighlightsStandOnePixelInsideTheCursorLinesAtThreeQuartersOfTheFade) {
    for (const BoardCase& b : Boards) {
        SCOPED_TRACE(b.sizeClass);
        state->play.sizeClass = b.sizeClass;
        state->play.board.cursorX = 2;
        state->play.board.cursorY = 3;
        state->machine.fadeLevel = 255;
        Frame();
        EXPECT_EQ(AlphaAt(RowHighlight(b.sizeClass), b.rowHighlightX, b.gridY + 1 + 48), 191);
        // The column strip passes a source from x = 2025 reaching past the atlas edge.
        auto column = DrawsOf(ColumnHighlight(b.sizeClass));
        ASSERT_EQ(column.size(), 1u);
        EXPECT_EQ(column[0].rect.left, 2025);
        EXPECT_EQ(column[0].rect.right, 2503);
        EXPECT_EQ(column[0].x, b.gridX + 1 + 32);
        EXPECT_EQ(column[0].y, b.columnHighlightY);
        EXPECT_EQ(column[0].alpha, 191);
        // The strip ends one pixel past the grid, as the row highlight does.
        const int n = 5 * (b.sizeClass + 1);
        EXPECT_EQ(column[0].y + column[0].rect.Height(), b.gridY + 16 * n + 1);
        EXPECT_EQ(b.rowHighlightX + RowHighlight(b.sizeClass).Width(), b.gridX + 16 * n + 1);
    }
    state->machine.fadeLevel = 101;  // 75.75, truncated
    Frame();
    EXPECT_EQ(DrawsOf(RowHighlight(3))[0].alpha, 75);
    EXPECT_EQ(DrawsOf(PlayBoards(3))[0].alpha, 101);
}

TEST_F(PlayScreenTest, CellPointerShowsTheDragModeAtTheCellCentre) {
    state->play.sizeClass = 2;
    state->play.board.cursorX = 14;
    state->play.board.cursorY = 0;
    state->play.board.dragMode = DragErase;
    Frame();
    EXPECT_GE(IndexOf(CellPointer(DragErase), 264 + 8 + 224, 184 + 8), 0);
}

struct IntroCase {
    float t;
    const AtlasRect* banner;  // null: nothing
    float x, y;
    int alpha;  // at fadeLevel 200
};

TEST_F(PlayScreenTest, IntroBannersFollowTheIntroTimer) {
    const IntroCase cases[] = {
        {0.0f, &IntroBanner, 212, 32, 0},
        {0.25f, &IntroBanner, 212, 48, 100},
        {0.5f, &IntroBanner, 212, 64, 200},
        {1.0f, &IntroBanner, 212, 64, 200},
        {1.5f, &StartBanner, 228, 64, 200},
        {2.0f, &StartBanner, 228, 64, 200},
        {2.5f, &StartBanner, 228, 96, 100},
        {3.0f, nullptr, 0, 0, 0},
    };
    state->machine.fadeLevel = 200;
    state->machine.puzzleIndex = 2;  // shown as 3
    for (const IntroCase& c : cases) {
        SCOPED_TRACE(c.t);
        state->play.introTimer = c.t;
        Frame();
        size_t intro = DrawsOf(IntroBanner).size();
        size_t start = DrawsOf(StartBanner).size();
        size_t digits = DrawsOf(IntroDigits(3)).size();
        if (c.banner == nullptr) {
            EXPECT_EQ(intro + start + digits, 0u);
            continue;
        }
        EXPECT_EQ(AlphaAt(*c.banner, c.x, c.y), c.alpha);
        EXPECT_EQ(intro + start, 1u);
        // The number rides with the first banner only.
        if (c.banner == &IntroBanner) {
            EXPECT_EQ(AlphaAt(IntroDigits(3), 400, c.y), c.alpha);
        } else {
            EXPECT_EQ(digits, 0u);
        }
    }
}

TEST_F(PlayScreenTest, IntroNumberCountsFromOneLikeTheCards) {
    // Puzzle index p shows the number p + 1: one digit cell at x = 400 up to 9,
    // two cells at 384 and 416 from 10 to 20.
    struct NumberCase {
        int puzzleIndex;
        std::vector<std::pair<int, int>> cells;  // (digit, x)
    };
    const NumberCase cases[] = {
        {0, {{1, 400}}},
        {8, {{9, 400}}},
        {9, {{1, 384}, {0, 416}}},
        {10, {{1, 384}, {1, 416}}},
        {19, {{2, 384}, {0, 416}}},
    };
    state->play.introTimer = 1.0f;
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.puzzleIndex);
        state->machine.puzzleIndex = c.puzzleIndex;
        Frame();
        size_t drawn = 0;
        for (int d = 0; d < 10; ++d) drawn += DrawsOf(IntroDigits(d)).size();
        EXPECT_EQ(drawn, c.cells.size());
        for (auto [digit, x] : c.cells) EXPECT_GE(IndexOf(IntroDigits(digit), x, 64), 0) << digit << " at " << x;
    }
}

TEST_F(PlayScreenTest, ClockShowsWholeSecondsAsMinutesAndSeconds) {
    struct ClockCase {
        double timeLeft;
        int digits[4];
        bool warning;  // the last minute: the warning colour
    };
    const ClockCase cases[] = {
        {1800.9, {3, 0, 0, 0}, false}, {1799.99, {2, 9, 5, 9}, false}, {60, {0, 1, 0, 0}, false},
        {59.99, {0, 0, 5, 9}, true},   {0, {0, 0, 0, 0}, true},
        // Outside the clock's range the digits stay within 0..9.
        {-2.5, {0, 0, 0, 0}, true},    {1e9, {9, 9, 5, 9}, false},
    };
    const float xs[4] = {566, 580, 602, 616};
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        state->play.timeLeft = c.timeLeft;
        Frame();
        int first = -1;
        for (int i = 0; i < 4; ++i) {
            const AtlasRect digit = c.warning ? WarningClockDigits(c.digits[i]) : ClockDigits(c.digits[i]);
            int at = IndexOf(digit, xs[i], 128);
            EXPECT_GT(at, first) << "digit " << i;
            first = at;
        }
        EXPECT_EQ(IndexOf(c.warning ? WarningClockColon : ClockColon, 596, 128), first + 1);
    }
}

TEST_F(PlayScreenTest, MistakeMarksAreOpaqueAndOnlyForOneToThree) {
    state->machine.fadeLevel = 100;
    for (int m = 0; m <= 3; ++m) {
        state->play.mistakes = m;
        Frame();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(AlphaAt(MistakeMarks(k), 560, 160), k == m ? 255 : -1);
    }
}

TEST_F(PlayScreenTest, CornerFigureRunsEightFramesASecondAndFrameEightWhenCleared) {
    const float justAbove = std::nextafter(0.125f, 1.0f);
    const std::pair<float, int> cases[] = {{0.0f, 0},  {0.125f, 0}, {justAbove, 1}, {0.5f, 3},
                                           {0.875f, 6}, {0.9f, 7},   {0.999f, 7}};
    for (auto [a, f] : cases) {
        state->play.playCycleTimer = a;
        Frame();
        EXPECT_GE(IndexOf(MascotFrames(f), 32, 411), 0) << a;
        EXPECT_EQ(IndexOf(CornerPanel, 4, 408) + 1, IndexOf(MascotFrames(f), 32, 411));
    }
    state->machine.scene = SceneCleared;
    state->play.playCycleTimer = 0.3f;
    Frame();
    EXPECT_GE(IndexOf(MascotFrames(8), 32, 411), 0);
}

TEST_F(PlayScreenTest, ClearedBannerSlidesAndFadesIn) {
    state->machine.scene = SceneCleared;
    state->play.clearBannerTimer = 0.25;
    Frame();
    EXPECT_EQ(AlphaAt(ClearedBanner, 176, 56), 227);
    state->play.clearBannerTimer = 0.14;
    Frame();
    EXPECT_EQ(AlphaAt(ClearedBanner, 176, 32 + 96 * 0.14), 127);
    state->machine.scene = ScenePlay;
    Frame();
    EXPECT_TRUE(DrawsOf(ClearedBanner).empty());
}

TEST_F(PlayScreenTest, TitleRevealIsCentredAndComesInGlyphByGlyph) {
    constexpr auto title = Title("ねこ");
    state->machine.scene = SceneCleared;
    // Three places: two glyphs, then a blank inside, then one more, then blanks.
    state->play.titleGlyphs[0] = title[0];
    state->play.titleGlyphs[1] = title[1];
    state->play.titleGlyphs[2] = 5;
    state->play.clearTimer = 0.5;
    Frame();
    EXPECT_TRUE(DrawsOf(TitleBacking(3)).empty()) << "the backing waits past half a second";

    state->play.clearTimer = 2.0;
    Frame();
    EXPECT_EQ(AlphaAt(TitleBacking(3), 260, 436), 128);
    EXPECT_EQ(TitleBacking(3).Width(), 120);
    EXPECT_GE(IndexOf(LargeGlyphs(title[0]), 260, 436), 0);
    EXPECT_GE(IndexOf(LargeGlyphs(title[1]), 300, 436), 0);
    EXPECT_GE(IndexOf(LargeGlyphs(5), 340, 436), 0);

    // From one second on, one glyph every 0.03 seconds.
    state->play.clearTimer = 1.05;
    Frame();
    EXPECT_GE(IndexOf(LargeGlyphs(title[0]), 260, 436), 0);
    EXPECT_GE(IndexOf(LargeGlyphs(title[1]), 300, 436), 0);
    EXPECT_EQ(IndexOf(LargeGlyphs(5), 340, 436), -1);

    // A blank inside the title leaves its place empty and still counts.
    state->play.titleGlyphs[1] = BlankGlyph;
    state->play.clearTimer = 2.0;
    Frame();
    EXPECT_GE(IndexOf(TitleBacking(3), 260, 436), 0);
    EXPECT_TRUE(DrawsOf(LargeGlyphs(BlankGlyph)).empty());
}

// In English a built-in puzzle's title is its English name in text; the
// player's own puzzles keep the glyphs they were given.
TEST_F(PlayScreenTest, TitleRevealInEnglishNamesBuiltInPuzzlesInText) {
    constexpr auto title = Title("ねこ");
    state->machine.scene = SceneCleared;
    state->settings.language = LanguageEnglish;
    state->play.titleGlyphs[0] = title[0];
    state->play.titleGlyphs[1] = title[1];
    const struct {
        Category category;
        int index;
        const char* name;  // none: the glyphs
    } cases[] = {
        {CategoryFirst, 6, "Cat"},
        {CategorySecond, 3, "Crescent moon"},
        {CategoryUser, 6, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        state->machine.category = c.category;
        state->machine.puzzleIndex = c.index;
        state->play.clearTimer = 0.5;
        Frame();
        EXPECT_TRUE(Texts().empty()) << "the name waits past half a second as the glyphs do";
        state->play.clearTimer = 2.0;
        Frame();
        if (c.name != nullptr) {
            EXPECT_EQ(Texts(), std::vector<std::string>{c.name});
            EXPECT_EQ(IndexOf(LargeGlyphs(title[0]), 260, 436), -1);
        } else {
            EXPECT_GE(IndexOf(LargeGlyphs(title[0]), 280, 436), 0);
        }
    }
}

TEST_F(PlayScreenTest, AllBlankTitleDrawsAnEmptyBackingAndNoGlyph) {
    state->machine.scene = SceneCleared;
    state->play.clearTimer = 3.0;
    Frame();
    EXPECT_GE(IndexOf(TitleBacking(0), 320, 436), 0);
    EXPECT_EQ(TitleBacking(0).Width(), 0);
    EXPECT_TRUE(DrawsOf(LargeGlyphs(BlankGlyph)).empty());
}

TEST_F(PlayScreenTest, FailedBannerTellsWhyTheGameWasLost) {
    struct FailCase {
        double timeLeft;
        int mistakes;
        const AtlasRect* banner;
    };
    const FailCase cases[] = {
        {0, 0, &TimeUpBanner}, {0, 3, &TimeUpBanner}, {120.5, 3, &MistakesBanner}, {120.5, 2, nullptr}};
    state->machine.scene = SceneFailed;
    state->play.failBannerTimer = 0.25;
    for (const FailCase& c : cases) {
        state->play.timeLeft = c.timeLeft;
        state->play.mistakes = c.mistakes;
        Frame();
        size_t timeUp = DrawsOf(TimeUpBanner).size();
        size_t tooMany = DrawsOf(MistakesBanner).size();
        EXPECT_EQ(timeUp, c.banner == &TimeUpBanner ? 1u : 0u) << c.timeLeft << " " << c.mistakes;
        EXPECT_EQ(tooMany, c.banner == &MistakesBanner ? 1u : 0u) << c.timeLeft << " " << c.mistakes;
        if (c.banner != nullptr) {
            EXPECT_EQ(AlphaAt(*c.banner, 176, 56), 227);
        }
    }
}

TEST_F(PlayScreenTest, SolutionMiniatureShowsWhileNineIsHeldAndLiesUnderThePauseDimmer) {
    state->play.sizeClass = 3;
    state->play.solution[0][0] = 1;
    state->play.solution[19][19] = 1;
    Frame();
    EXPECT_TRUE(DrawsOf(PreviewDot).empty());

    state->input.showSolution = true;
    state->machine.scene = ScenePause;
    state->play.pauseCursor = 1;
    state->machine.fadeLevel = 90;  // leaving the pause: the fade-out dissolves all but the pause images
    Frame();
    auto dots = DrawsOf(PreviewDot);
    ASSERT_EQ(dots.size(), 2u);
    int lastDot = IndexOf(PreviewDot, 128 + 57, 48 + 57);
    EXPECT_GE(IndexOf(PreviewDot, 128, 48), 0);
    auto dims = DrawsOf(DimTile);
    EXPECT_EQ(dims.size(), 300u);
    for (const DrawCall& d : dims) EXPECT_EQ(d.alpha, 128);
    EXPECT_LT(lastDot, IndexOf(DimTile, 0, 0));
    EXPECT_GT(IndexOf(MascotFrames(0), 32, 411), lastDot);
    EXPECT_LT(IndexOf(MascotFrames(0), 32, 411), IndexOf(DimTile, 0, 0)) << "the dimmer covers the whole view";
    EXPECT_GE(IndexOf(DimTile, 608, 448), 0);
    EXPECT_EQ(AlphaAt(PauseHeading, 180, 64), 255);
    EXPECT_EQ(AlphaAt(PauseMenuImage, 230, 192), 255);
    EXPECT_EQ(AlphaAt(MenuCursor, 180, 240), 90);
    EXPECT_EQ(Scripted().draws.back().rect, MenuCursor);
}

}  // namespace

// An imported board too large for the screen, its cursor in the far corner:
// the view has scrolled there, and the clues of the cursor's row and column
// stand pinned beside it at the view's cell size: a single digit as the middle
// of its sprite, a clue of two digits as two narrow ones.
TEST_F(PlayScreenTest, AScrolledBoardKeepsTheCursorsCluesBesideIt) {
    Puzzle puzzle = EmptyPuzzle(30, 35, CategoryImported);
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 6; ++x) SetFilled(puzzle, x, y, (x + y) % 2 == 0);
        for (int x = std::max(8, 18 - y / 3); x <= std::min(29, 19 + y / 3); ++x) SetFilled(puzzle, x, y);
    }
    ::ComputeClues(puzzle);
    state->machine.category = CategoryImported;
    StartPlay(state->play, puzzle);
    state->play.introTimer = 5;
    state->play.board.cursorX = 29;
    state->play.board.cursorY = 34;
    FollowCursor(state->play);
    Frame();
    const PlayView v = PlayViewOf(state->play);
    ASSERT_EQ(v.cell, 10);
    ASSERT_GT(state->play.viewY, 0);
    const int rowY = v.gridY + (34 - state->play.viewY) * v.cell;
    const int columnX = v.gridX + (29 - state->play.viewX) * v.cell;
    auto middle = [](const AtlasRect& r, int left, int width) {
        return AtlasRect{r.left + left, r.top + 3, r.left + left + width, r.top + 13};
    };
    // Row 34 ends in a run of 22: a 2 and a 2, side by side in the place next to the board.
    EXPECT_EQ(state->play.rowClues[0][34], 22);
    EXPECT_GE(IndexOf(SmallClueDigits(2), v.gridX - 10 + 1, rowY + 1), 0);
    EXPECT_GE(IndexOf(SmallClueDigits(2), v.gridX - 10 + 5, rowY + 1), 0);
    // Column 29 ends in a run of 5, in the place above the board.
    EXPECT_EQ(state->play.columnClues[29][0], 5);
    EXPECT_GE(IndexOf(middle(ClueNumbers(5), 3, 10), columnX, v.gridY - 10), 0);
    // The rows scrolled away draw nothing: no clue above the first row in view.
    for (const DrawCall& call : Frame()) {
        const AtlasRect& r = call.rect;
        bool clue = r.Height() == 10 && r.left >= 656 && r.right <= 656 + 16 * 21 &&
                    ((r.top >= 72 && r.bottom <= 88) || (r.top >= 96 && r.bottom <= 112));
        for (int d = 0; d < 10; ++d) clue = clue || r == SmallClueDigits(d) || r == DimmedSmallClueDigits(d);
        if (clue && call.x < v.gridX) {
            EXPECT_GE(call.y, v.gridY) << "a row clue outside the view";
        }
    }
}

// Every clue number at every cell size keeps to the middle of its cell with
// paper on both sides, so numbers in neighbouring cells read apart: the sprite
// only where its ink fits (the atlas test holds the ink to that), two narrow
// digits elsewhere, dimmed alike, the digits of the set the cell size takes.
TEST_F(PlayScreenTest, EveryClueNumberFitsItsCellWithPaperBetweenNeighbours) {
    auto narrow = [](int d, bool dimmed, bool small) {
        return small ? (dimmed ? DimmedSmallClueDigits(d) : SmallClueDigits(d))
                     : (dimmed ? DimmedMediumClueDigits(d) : MediumClueDigits(d));
    };
    auto isSprite = [](const AtlasRect& r, int v, bool dimmed) {
        const AtlasRect sprite = dimmed ? DimmedClueNumbers(v) : ClueNumbers(v);
        return r.left >= sprite.left && r.right <= sprite.right && r.top >= sprite.top && r.bottom <= sprite.bottom;
    };
    constexpr int X = 100;
    constexpr int Y = 50;
    for (int cell = 10; cell <= CellPixels; ++cell) {
        for (int v = 1; v <= 99; ++v) {
            for (bool dimmed : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "clue " << v << " in " << cell << " px, dimmed " << dimmed);
                Scripted().draws.clear();
                DrawClue(platform.graphics, v, dimmed, X, Y, cell, 200);
                const auto& draws = Scripted().draws;
                const bool sprite = v <= 20 && cell >= ClueSpriteSmallestCell(v);
                ASSERT_EQ(draws.size(), sprite ? 1u : 2u);
                if (sprite) {
                    EXPECT_TRUE(isSprite(draws[0].rect, v, dimmed));
                    EXPECT_EQ(draws[0].rect.Width(), cell);
                    EXPECT_EQ(draws[0].rect.Height(), cell);
                    EXPECT_EQ(draws[0].x, X);
                    EXPECT_EQ(draws[0].y, Y);
                    EXPECT_EQ(draws[0].alpha, 200);
                    continue;
                }
                const bool small = cell < MediumClueCell;
                const int w = small ? SmallClueDigitWidth : MediumClueDigitWidth;
                const int h = small ? SmallClueDigitHeight : MediumClueDigitHeight;
                EXPECT_EQ(draws[0].rect, narrow(v / 10, dimmed, small));
                EXPECT_EQ(draws[1].rect, narrow(v % 10, dimmed, small));
                // A pixel between the digits, at least one of paper left and right, and the digits inside the cell.
                EXPECT_EQ(draws[1].x - draws[0].x, w + 1);
                EXPECT_GE(draws[0].x, X + 1);
                EXPECT_LE(draws[1].x + w, X + cell - 1);
                EXPECT_EQ(draws[0].y, draws[1].y);
                EXPECT_GE(draws[0].y, Y);
                EXPECT_LE(draws[0].y + h, Y + cell);
                for (const DrawCall& d : draws) EXPECT_EQ(d.alpha, 200);
            }
        }
    }
    Scripted().draws.clear();
    DrawClue(platform.graphics, 0, false, X, Y, 10, 255);
    EXPECT_TRUE(Scripted().draws.empty()) << "an empty clue place draws nothing";
}
