// Opening a slot's puzzle in the editor: the decoded file fills the canvas,
// title, setter and slot, with the values a shared file may hold beyond what
// the editor can choose brought inside its pickers; a file that could not be
// read changes nothing but the line that says so.
#include <gtest/gtest.h>

#include "scenes/editor/editor_scene.h"

namespace {

struct OpenCase {
    const char* what;
    int32_t glyph;      // title place 0 as stored
    int32_t icon;       // setter icon as stored
    int32_t wantGlyph;  // as the editor takes it
    int32_t wantIcon;
};

TEST(EditorOpen, FileFillsTheEditorWithinItsPickers) {
    const OpenCase cases[] = {
        {"chosen in the editor", 30, 4, 30, 4},
        {"last picker code and icon", 223, 14, 223, 14},
        {"beyond the picker", 224, 15, BlankGlyph, 14},
        {"far beyond", 255, 255, BlankGlyph, 14},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorState editor;
        ResetEditor(editor);
        editor.board.marks[0][0] = MarkFilled;
        UserPuzzle file;
        file.sizeClass = 2;
        for (int32_t& glyph : file.title) glyph = BlankGlyph;
        file.title[0] = c.glyph;
        file.setterIcon = c.icon;
        file.picture[14][14] = 1;
        file.picture[3][7] = 1;
        Requests requests;
        FinishOpen(editor, requests, 6, &file);
        EXPECT_EQ(editor.sizeClass, 2);
        EXPECT_EQ(editor.board.width, 15);
        EXPECT_EQ(editor.board.marks[14][14], MarkFilled);
        EXPECT_EQ(editor.board.marks[3][7], MarkFilled);
        EXPECT_EQ(editor.board.marks[0][0], MarkEmpty);
        EXPECT_FALSE(UndoStroke(editor.board));
        EXPECT_EQ(editor.titleGlyphs[0], c.wantGlyph);
        EXPECT_EQ(editor.titleGlyphs[1], BlankGlyph);
        EXPECT_EQ(editor.setterIcon, c.wantIcon);
        EXPECT_EQ(editor.editSlot, 6);
        EXPECT_EQ(editor.openedSlot, 6);
        EXPECT_NE(editor.editorVerdict, VerdictNone);
        ASSERT_EQ(requests.count, 1);
        EXPECT_EQ(requests.list[0].value, SoundDecision);
    }
}

TEST(EditorOpen, UnreadableFileKeepsTheEditorAsItWas) {
    EditorState editor;
    ResetEditor(editor);
    editor.sizeClass = 1;
    editor.board.marks[2][2] = MarkFilled;
    editor.titleGlyphs[0] = 5;
    editor.editSlot = 3;
    Requests requests;
    FinishOpen(editor, requests, 3, nullptr);
    EXPECT_TRUE(editor.openFailed);
    EXPECT_EQ(editor.openedSlot, -1);
    EXPECT_EQ(editor.sizeClass, 1);
    EXPECT_EQ(editor.board.marks[2][2], MarkFilled);
    EXPECT_EQ(editor.titleGlyphs[0], 5);
    ASSERT_EQ(requests.count, 1);
    EXPECT_EQ(requests.list[0].value, SoundRefusal);
}

}  // namespace
