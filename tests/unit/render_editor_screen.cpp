// The editor screen's draw calls: its own backdrop, the miniature and canvas by
// size class, the menu cursor's offsets per row, and the pickers.
#include "tests/unit/render_draw_log.h"

namespace {

// Every editor test starts on the editor scene with all title glyphs blank, after the base setup
// has made the state and the recording device.
class EditorScreenTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        state->machine.scene = SceneEditor;
        for (int& g : state->editor.titleGlyphs) g = BlankGlyph;
    }
};

TEST_F(EditorScreenTest, OwnBackdropMenuAndBlankTitle) {
    state->machine.fadeLevel = 0;
    Frame();
    EXPECT_TRUE(DrawsOf(MenuBackdropTile).empty());
    auto tiles = DrawsOf(EditorBackdropTile);
    // The editor draws its own backdrop, 320 opaque tiles, and the first of them is the frame's
    // very first call, so nothing lies beneath it.
    ASSERT_EQ(tiles.size(), 320u);
    for (const DrawCall& t : tiles) EXPECT_EQ(t.alpha, 255);
    EXPECT_EQ(Scripted().draws[0].rect, EditorBackdropTile);
    // With fadeLevel 0 the heading is recorded at alpha 0, while the backdrop tiles above stay at
    // 255.
    EXPECT_EQ(AlphaAt(EditorHeading, 132, 16), 0);
    // Row headings stand at x 160, 64 pixels apart from y 96: row 0 at 96, row 4 at 352.
    for (int r = 0; r < 5; ++r) EXPECT_GE(IndexOf(EditorRowHeadings(r), 160, 96 + 64 * r), 0) << r;
    EXPECT_GE(IndexOf(EditorSizeChoices, 160, 128), 0);
    auto blanks = DrawsOf(SmallGlyphs(BlankGlyph));
    ASSERT_EQ(blanks.size(), 10u);
    // The blank title glyphs step 32 pixels from x 164, so the tenth lands at 164 + 288 = 452, on
    // y 196.
    EXPECT_EQ(blanks[9].x, 164 + 32 * 9);
    EXPECT_EQ(blanks[9].y, 196);
    EXPECT_GE(IndexOf(SetterIcons(0), 160, 256), 0);
    EXPECT_GE(IndexOf(SlotIcons(0), 160, 320), 0);
    EXPECT_GE(IndexOf(EditorLeaveChoices, 160, 384), 0);
    // The menu cursor is the last call, over everything else.
    EXPECT_EQ(Scripted().draws.back().rect, EditorMenuCursor);
    // The slot row's second and third choices, opening the slot's puzzle and
    // exporting the puzzle, are the only texts, each on its band.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"問題を開く", "書き出す"}));
    EXPECT_GE(IndexOf(BandTile, 280, 320), 0);
    EXPECT_GE(IndexOf(BandTile, 400, 320), 0);
}

// With editing on, every row but the leave row opens the canvas or a picker, and then neither slot
// text is drawn.
TEST_F(EditorScreenTest, OpenLabelHidesUnderTheCanvasAndPickers) {
    state->editor.editorEditing = true;
    for (int row : {EditorRowCanvas, EditorRowTitle, EditorRowIcon, EditorRowSlot}) {
        state->editor.editorRow = row;
        Frame();
        EXPECT_TRUE(Texts().empty()) << row;
    }
}

// Expected positions for one size class; the board side is 5 * (sizeClass + 1) cells.
struct SizeCase {
    int sizeClass;
    int backingX, backingY, backingSide;
    int dotX, dotY;
    int canvasX, canvasY;
};

TEST_F(EditorScreenTest, MiniatureAndCanvasAreCentredForEverySizeClass) {
    // Each class step moves the backing 10 up and left and widens it by 20, so it stays centred on
    // (560, 400): 548 + 24 / 2 = 560 and 518 + 84 / 2 = 560. The canvas moves 40 per step for a
    // 16-pixel cell, centred on (320, 256): 280 + 80 / 2 = 320.
    const SizeCase cases[] = {
        {0, 548, 388, 24, 550, 390, 280, 216},
        {1, 538, 378, 44, 540, 380, 240, 176},
        {2, 528, 368, 64, 530, 370, 200, 136},
        {3, 518, 358, 84, 520, 360, 160, 96},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.sizeClass);
        const int n = 5 * (c.sizeClass + 1);
        state->editor.sizeClass = c.sizeClass;
        state->editor.editorEditing = true;
        state->editor.editorRow = 0;
        state->editor.editorColumn = c.sizeClass;
        // Marks are indexed [x][y], as the crossed cell at canvasX + 16 shows; only the two filled
        // corners give miniature dots, 4 pixels a cell.
        state->editor.board.marks[0][0] = MarkFilled;
        state->editor.board.marks[n - 1][n - 1] = MarkFilled;
        state->editor.board.marks[1][0] = MarkCrossed;
        // The cursor at column n - 1, row 1 puts the row wash at canvasY + 17 and the column wash
        // at canvasX + 1 + 16 * (n - 1).
        state->editor.board.cursorX = n - 1;
        state->editor.board.cursorY = 1;
        // The drag mode picks the pointer sprite, drawn 10 pixels into the cursor's cell and as
        // the frame's final call.
        state->editor.board.dragMode = DragErase;
        Frame();
        auto backing = DrawsOf(EditorPreviewBacking(c.sizeClass));
        ASSERT_EQ(backing.size(), 1u);
        EXPECT_EQ(backing[0].x, c.backingX);
        EXPECT_EQ(backing[0].y, c.backingY);
        EXPECT_EQ(backing[0].alpha, 64);
        EXPECT_EQ(backing[0].rect.Width(), c.backingSide);
        EXPECT_GE(IndexOf(EditorPreviewDot, c.dotX, c.dotY), 0);
        EXPECT_GE(IndexOf(EditorPreviewDot, c.dotX + 4 * (n - 1), c.dotY + 4 * (n - 1)), 0);
        EXPECT_EQ(DrawsOf(EditorPreviewDot).size(), 2u);
        // The canvas: grid picture, then filled and crossed cells, then the pointer.
        int grid = IndexOf(EditorGrids(c.sizeClass), c.canvasX, c.canvasY);
        // The canvas is drawn after the menu cursor; editorColumn equals sizeClass here, so the
        // cursor sits at x 138 + 80 * sizeClass.
        EXPECT_GT(grid, IndexOf(EditorMenuCursor, 138 + 80 * c.sizeClass, 150));
        EXPECT_GT(IndexOf(FilledCell, c.canvasX, c.canvasY), grid);
        EXPECT_GE(IndexOf(FilledCell, c.canvasX + 16 * (n - 1), c.canvasY + 16 * (n - 1)), 0);
        EXPECT_GE(IndexOf(CrossedCell, c.canvasX + 16, c.canvasY), 0);
        // The cursor's row and column washed over the grid, under the cells,
        // one pixel inside the canvas and no longer than its side.
        const AtlasRect row = RowHighlight(3);
        const AtlasRect column = ColumnHighlight(3);
        // For n = 5 the span is 78: the 80-pixel side less one pixel at each end.
        const int span = 16 * n - 2;
        const int rowWash = IndexOf({row.left, row.top, row.left + span, row.bottom}, c.canvasX + 1, c.canvasY + 17);
        const int columnWash = IndexOf({column.left, column.top, column.left + 14, column.top + span},
                                       c.canvasX + 1 + 16 * (n - 1), c.canvasY + 1);
        EXPECT_GT(rowWash, grid);
        EXPECT_GT(columnWash, grid);
        EXPECT_LT(rowWash, IndexOf(FilledCell, c.canvasX, c.canvasY));
        EXPECT_LT(columnWash, IndexOf(FilledCell, c.canvasX, c.canvasY));
        EXPECT_LT(Scripted().draws[rowWash].alpha, Scripted().draws[grid].alpha);
        // Empty cells draw nothing over the grid.
        EXPECT_TRUE(DrawsOf(EmptyCell).empty());
        EXPECT_EQ(IndexOf(CellPointer(DragErase), c.canvasX + 10 + 16 * (n - 1), c.canvasY + 26),
                  static_cast<int>(Scripted().draws.size()) - 1);
        // The marks are cleared because n changes each case, and the old corners would otherwise
        // stay filled on the next board.
        state->editor.board.marks[0][0] = state->editor.board.marks[n - 1][n - 1] = state->editor.board.marks[1][0] = MarkEmpty;
    }
}

TEST_F(EditorScreenTest, MenuCursorStepsByTheChoicesOfItsRow) {
    struct CursorCase {
        int row, column;
        float x, y;
    };
    // Rows sit 64 apart from y 150, all starting at x 138; a column step is 80 on row 0 (3 gives
    // 378), 32 on row 1 (9 gives 426) and 160 on row 4 (1 gives 298).
    const CursorCase cases[] = {
        {0, 3, 378, 150}, {1, 9, 426, 214}, {2, 0, 138, 278}, {3, 0, 138, 342}, {4, 1, 298, 406}, {4, 0, 138, 406},
    };
    for (const CursorCase& c : cases) {
        state->editor.editorRow = c.row;
        state->editor.editorColumn = c.column;
        Frame();
        auto cursors = DrawsOf(EditorMenuCursor);
        ASSERT_EQ(cursors.size(), 1u) << c.row;
        EXPECT_EQ(cursors[0].x, c.x) << c.row;
        EXPECT_EQ(cursors[0].y, c.y) << c.row;
    }
}

TEST_F(EditorScreenTest, PickersLieOverTheMenuWithTheirOwnCursor) {
    struct PickerCase {
        int row, pickerX, pickerY;
        const AtlasRect* palette;
        float paletteX, paletteY, cursorX, cursorY;
    };
    // The glyph picker's cursor steps 24 pixels from (106, 112): pickerX 15 gives 466, and (2, 13)
    // gives (154, 424).
    const PickerCase cases[] = {
        {1, 15, 0, &GlyphPalette, 128, 96, 466, 112},
        {1, 2, 13, &GlyphPalette, 128, 96, 154, 424},
        {2, 4, 2, &SetterPalette, 240, 176, 344, 258},
        {3, 1, 3, &SlotPalette, 240, 176, 248, 296},
    };
    state->editor.editorEditing = true;
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.row);
        state->editor.editorRow = c.row;
        state->editor.editorColumn = 0;
        state->editor.pickerX = c.pickerX;
        state->editor.pickerY = c.pickerY;
        Frame();
        int palette = IndexOf(*c.palette, c.paletteX, c.paletteY);
        EXPECT_GE(palette, 0);
        // The palette and its cursor are the last two calls, so the picker lies over the whole
        // menu.
        EXPECT_EQ(IndexOf(EditorMenuCursor, c.cursorX, c.cursorY), palette + 1);
        EXPECT_EQ(palette + 2, static_cast<int>(Scripted().draws.size()));
    }
    // The leave row has no working state.
    state->editor.editorRow = 4;
    Frame();
    EXPECT_EQ(Scripted().draws.back().rect, EditorMenuCursor);
    EXPECT_EQ(DrawsOf(EditorMenuCursor).size(), 1u);
}

TEST_F(EditorScreenTest, VerdictBadgeShowsOnceCheckedAndWhileTheCanvasIsClosed) {
    struct Case {
        PuzzleVerdict verdict;
        bool editing;
        int row;
        int sizeClass;
        bool shown;
    };
    const Case cases[] = {
        {VerdictNone, false, 0, 0, false},           // a fresh editor has checked nothing
        {VerdictLineSolvable, false, 0, 0, true},
        {VerdictNeedsGuessing, false, 4, 1, true},
        {VerdictSeveralAnswers, true, 1, 2, true},   // a picker leaves the picture as judged
        {VerdictSearchBoundHit, false, 2, 3, true},
        {VerdictSeveralAnswers, true, 0, 3, false},  // the open canvas may already differ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        state->editor.editorVerdict = c.verdict;
        state->editor.editorEditing = c.editing;
        state->editor.editorRow = c.row;
        state->editor.editorColumn = 0;
        state->editor.sizeClass = c.sizeClass;
        // Full fade, so the badge is drawn at every fade.
        state->machine.fadeLevel = 255;
        Frame();
        int badges = 0;
        // All verdict kinds are counted, so a badge of the wrong kind also breaks the expected
        // count.
        for (int v = VerdictLineSolvable; v <= VerdictSearchBoundHit; ++v) {
            badges += static_cast<int>(DrawsOf(VerdictBadges(v)).size());
        }
        ASSERT_EQ(badges, c.shown ? 1 : 0);
        if (!c.shown) continue;
        // Centred over the miniature, 6 pixels above its backing, drawn after it.
        const int backingTop = 388 - 10 * c.sizeClass;
        const int top = backingTop - 6 - VerdictBadges(c.verdict).Height();
        const int badge = IndexOf(VerdictBadges(c.verdict), 500, top);
        EXPECT_GT(badge, IndexOf(EditorPreviewBacking(c.sizeClass), 548 - 10 * c.sizeClass, backingTop));
        // This holds only when the badge is 120 wide; then x 500 centres it on the miniature's
        // centre at 560.
        EXPECT_EQ(500 + VerdictBadges(c.verdict).Width() / 2, 560);
    }
}

}  // namespace
