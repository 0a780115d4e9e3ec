// Drawing of the editor: its own backdrop, the five-row menu with its items, the
// miniature of the picture, the menu cursor, and while a row is worked on the
// canvas or one of the three pickers laid over the menu; the question before a
// save replaces a puzzle, and the line that says why a save was refused.
#include "scenes/editor/editor_draw.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/menu_kit.h"
#include "render/path_text.h"
#include "render/write_failure_text.h"

namespace {

constexpr TextId ReplaceAnswerTexts[2] = {TextYes, TextNo};

// The slot row's second choice, opening the puzzle the slot holds: a label on a
// band, where the row's second choice lies.
constexpr int OpenChoiceX = EditorChoiceLeft[EditorRowSlot] + EditorChoiceWidth[EditorRowSlot];
constexpr int OpenChoiceY = EditorItemTop(EditorRowSlot);
// Its third, the export as a .non file, one choice further.
constexpr int ExportChoiceX = OpenChoiceX + EditorChoiceWidth[EditorRowSlot];

// The export's lines at the foot lie on bands across the whole picture, the
// text 16 pixels in from either side.
constexpr int FootTextLeft = 16;
constexpr int FootTextWidth = ScreenWidth - 2 * FootTextLeft;

// A held slot's mark: a filled square of 8 pixels in the top-right corner of
// its icon (32 pixels a side), made of four miniature dots.
void DrawHeldMark(Graphics& gfx, int iconX, int iconY, int fade) {
    for (int i = 0; i < 4; ++i) DrawAtlas(gfx, EditorPreviewDot, iconX + 22 + 4 * (i % 2), iconY + 2 + 4 * (i / 2), fade);
}

// The verdict badge, 120 by 24, centred over the miniature, 6 pixels above the
// backing of size class s.
constexpr int VerdictBadgeX = 500;

// The canvas's highlight is lighter than the play board's (three quarters):
// the canvas has no clues to read across, only the cursor to find.
constexpr double CanvasHighlightShare = 0.5;
constexpr int VerdictBadgeY(int s) { return 358 - 10 * s; }

// Step 10, row 0: the canvas of size class s with its top-left corner chosen so
// that every size is centred on (320, 256).
void DrawCanvas(const EditorState& editor, Graphics& gfx, int s, int fade) {
    const int n = SideOf(s);
    const int cx = CanvasGridX(s);
    const int cy = CanvasGridY(s);
    DrawAtlas(gfx, EditorGrids(s), cx, cy, fade);
    // The cursor's row and column, lightly washed one pixel inside their
    // cells: the play board's highlight strips cut to the canvas's side.
    const int span = 16 * n - 2;
    const int wash = AlphaFromDouble(CanvasHighlightShare * fade);
    const AtlasRect row = RowHighlight(3);
    DrawAtlas(gfx, {row.left, row.top, row.left + span, row.bottom}, cx + 1, cy + 1 + 16 * editor.board.cursorY, wash);
    const AtlasRect column = ColumnHighlight(3);
    DrawAtlas(gfx, {column.left, column.top, column.left + ColumnHighlightStripWidth, column.top + span},
              cx + 1 + 16 * editor.board.cursorX, cy + 1, wash);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            int mark = editor.board.marks[x][y];
            if (mark == MarkFilled) DrawAtlas(gfx, FilledCell, cx + 16 * x, cy + 16 * y, fade);
            if (mark == MarkCrossed) DrawAtlas(gfx, CrossedCell, cx + 16 * x, cy + 16 * y, fade);
        }
    }
    // The pointer stands 10 pixels into its cell (the play screen uses 8).
    DrawAtlas(gfx, CellPointer(editor.board.dragMode), cx + 10 + 16 * editor.board.cursorX, cy + 10 + 16 * editor.board.cursorY, fade);
}

// Step 10: the working state of the current row, over the menu.
void DrawWorkingState(const EditorState& editor, Graphics& gfx, int s, int fade) {
    switch (editor.editorRow) {
        case 0:
            DrawCanvas(editor, gfx, s, fade);
            break;
        case 1:
            // Glyph code 16y + x lies at (128 + 24x, 96 + 24y).
            DrawAtlas(gfx, GlyphPalette, GlyphPickerX, GlyphPickerY, fade);
            DrawAtlas(gfx, EditorMenuCursor, 106 + 24 * editor.pickerX, 112 + 24 * editor.pickerY, fade);
            break;
        case 2:
            DrawAtlas(gfx, SetterPalette, IconPickerX, IconPickerY, fade);
            DrawAtlas(gfx, EditorMenuCursor, 216 + 32 * editor.pickerX, 194 + 32 * editor.pickerY, fade);
            break;
        case 3:
            DrawAtlas(gfx, SlotPalette, IconPickerX, IconPickerY, fade);
            for (int n = 0; n < PuzzlesPerCategory; ++n) {
                if (!editor.slotHeld[n]) continue;
                DrawHeldMark(gfx, IconPickerX + IconPickerStep * (n % 5), IconPickerY + IconPickerStep * (n / 5), fade);
            }
            DrawAtlas(gfx, EditorMenuCursor, 216 + 32 * editor.pickerX, 200 + 32 * editor.pickerY, fade);
            break;
        default:
            break;  // the leave row has no working state
    }
}

// The question before a save replaces a puzzle, over the menu: the slot, the
// question, and yes and no with the cursor beside the answer chosen.
void DrawReplaceQuestion(const EditorState& editor, int language, Graphics& gfx, int fade) {
    const ScreenRect panel = EditorQuestionRect;
    for (int y = panel.top; y < panel.bottom; y += 32) {
        // Three times, so the menu behind shows only faintly.
        for (int layer = 0; layer < 3; ++layer) DrawBandRow(gfx, panel.left, y, (panel.right - panel.left) / 32);
    }
    char question[96];
    std::snprintf(question, sizeof question, TextOf(language, TextEditorReplaceQuestion), editor.editSlot + 1);
    DrawScreenText(gfx, question, panel.left + 40, panel.top + 16);
    DrawScreenText(gfx, TextOf(language, TextEditorReplaceConfirm), panel.left + 40, panel.top + 40);
    for (int answer : {ReplaceYes, ReplaceNo}) {
        const ScreenRect place = EditorAnswerRect(answer);
        DrawScreenText(gfx, TextOf(language, ReplaceAnswerTexts[answer]), place.left + 32, place.top + 8);
    }
    const ScreenRect chosen = EditorAnswerRect(editor.replaceAnswer == ReplaceYes ? ReplaceYes : ReplaceNo);
    DrawAtlas(gfx, EditorMenuCursor, chosen.left, chosen.top + 4, fade);
}

// Why the last save was refused, and the file it was for, at the foot of the screen.
void DrawSaveFailure(const EditorState& editor, int language, Graphics& gfx) {
    DrawBandRow(gfx, 0, 432, 16);
    DrawBandRow(gfx, 0, 448, 16);
    const std::string why = std::string(TextOf(language, TextEditorSaveRefused)) + WriteFailureReason(language, editor.saveFailure);
    DrawScreenText(gfx, why.c_str(), 16, 436);
    DrawScreenText(gfx, editor.saveFailurePath.c_str(), 16, 456);
}

// Where the export wrote the puzzle, or why it could not and for which file,
// on the same two lines.
void DrawExportOutcome(const EditorState& editor, int language, Graphics& gfx) {
    DrawBandRow(gfx, 0, 432, ScreenWidth / 32);
    DrawBandRow(gfx, 0, 448, ScreenWidth / 32);
    const std::string first = editor.exportFailure == WriteDone
                                  ? std::string(TextOf(language, TextEditorExported))
                                  : std::string(TextOf(language, TextEditorExportRefused)) +
                                        WriteFailureReason(language, editor.exportFailure);
    DrawScreenText(gfx, first.c_str(), FootTextLeft, 436);
    const std::string path = ShortenedPath(editor.exportPath, FootTextWidth, [&gfx](const std::string& text) {
        return ScreenTextWidth(gfx, text.c_str());
    });
    DrawScreenText(gfx, path.c_str(), FootTextLeft, 456);
}

// The slot whose puzzle could not be read, on the same line.
void DrawOpenFailure(const EditorState& editor, int language, Graphics& gfx) {
    DrawBandRow(gfx, 0, 432, 16);
    char line[96];
    std::snprintf(line, sizeof line, TextOf(language, TextEditorOpenFailed), editor.editSlot + 1);
    DrawScreenText(gfx, line, 16, 440);
}

}  // namespace

void DrawEditorScreen(const EditorState& editor, const SceneView& view, Graphics& gfx) {
    // The size class is 0..3 by the editor's own choices; the clamp only keeps
    // the cell loops inside the grid.
    const int s = std::clamp(editor.sizeClass, 0, 3);
    const int fade = FadeAlpha(view);

    // The editor's own backdrop, opaque; its last row lies below the screen.
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 16; ++j) DrawAtlas(gfx, EditorBackdropTile, 32 * i, 32 * j, AlphaOpaque);
    }
    // The heading.
    DrawAtlas(gfx, InLanguage(EditorHeading, view.language), 132, 16, fade);
    // The miniature's backing, centred on (560, 400).
    DrawAtlas(gfx, EditorPreviewBacking(s), 548 - 10 * s, 388 - 10 * s, AlphaPreviewBacking);
    // The miniature: the picture at 4 pixels a cell, inside a 2-pixel margin.
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            if (editor.board.marks[x][y] == MarkFilled) {
                DrawAtlas(gfx, EditorPreviewDot, 550 + 4 * x - 10 * s, 390 + 4 * y - 10 * s, fade);
            }
        }
    }
    // 4a. The verdict badge over the miniature, once the canvas has been
    // closed; while the canvas is open the picture may differ from the one
    // judged, so the badge waits for the next close.
    const bool canvasOpen = editor.editorEditing && editor.editorRow == EditorRowCanvas;
    if (editor.editorVerdict >= VerdictLineSolvable && editor.editorVerdict <= VerdictSearchBoundHit && !canvasOpen) {
        DrawAtlas(gfx, InLanguage(VerdictBadges(editor.editorVerdict), view.language), VerdictBadgeX, VerdictBadgeY(s), fade);
    }
    // The five row headings, then the size choices of row 0.
    for (int r = 0; r < 5; ++r) DrawAtlas(gfx, InLanguage(EditorRowHeadings(r), view.language), 160, 96 + 64 * r, fade);
    DrawAtlas(gfx, EditorSizeChoices, EditorChoiceLeft[EditorRowCanvas], EditorItemTop(EditorRowCanvas), fade);
    // The title of row 1, all ten places, blanks included.
    for (int i = 0; i < TitleLength; ++i) DrawAtlas(gfx, SmallGlyphs(editor.titleGlyphs[i]), 164 + 32 * i, 196, fade);
    // The setter icon of row 2 and the slot of row 3.
    DrawAtlas(gfx, SetterIcons(editor.setterIcon), 160, 256, fade);
    DrawAtlas(gfx, SlotIcons(editor.editSlot), 160, 320, fade);
    if (editor.editSlot >= 0 && editor.editSlot < PuzzlesPerCategory && editor.slotHeld[editor.editSlot]) {
        DrawHeldMark(gfx, 160, 320, fade);
    }
    // Opening the slot's puzzle, beside the slot. Texts lie above every
    // sprite, so its label shows only while no canvas or picker covers it.
    DrawBandRow(gfx, OpenChoiceX, OpenChoiceY, 3);
    DrawBandRow(gfx, ExportChoiceX, OpenChoiceY, 3);
    if (!editor.editorEditing) {
        DrawScreenText(gfx, TextOf(view.language, TextEditorOpenSlot), OpenChoiceX + 8, OpenChoiceY + 8);
        DrawScreenText(gfx, TextOf(view.language, TextEditorExport), ExportChoiceX + 8, OpenChoiceY + 8);
    }
    // The leave choices of row 4.
    DrawAtlas(gfx, InLanguage(EditorLeaveChoices, view.language), 160, 384, fade);
    // The menu cursor, in both states: one choice's width to the right per
    // column (the icon and slot rows have a single item).
    const int row = std::clamp(editor.editorRow, 0, 4);
    DrawAtlas(gfx, EditorMenuCursor, EditorRowRect(row).left + EditorChoiceWidth[row] * editor.editorColumn,
              150 + 64 * editor.editorRow, fade);
    // The canvas or a picker while a row is worked on.
    if (editor.editorEditing) DrawWorkingState(editor, gfx, s, fade);
    // A refused save's reason, and the question before replacing a puzzle.
    if (editor.saveFailure != WriteDone) DrawSaveFailure(editor, view.language, gfx);
    if (editor.openFailed) DrawOpenFailure(editor, view.language, gfx);
    if (editor.exportShown) DrawExportOutcome(editor, view.language, gfx);
    if (editor.replaceAsked) DrawReplaceQuestion(editor, view.language, gfx, fade);
}
