// Where the things a player can point at stand on the 640 by 480 picture: the
// menu items, the puzzle cards, the play board, the editor's rows, canvas and
// pickers. The screens draw them here and the pointer is tested against the
// same numbers.
#pragma once

// A rectangle of the picture, right and bottom exclusive.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

constexpr int CellPixels = 16;  // a board or canvas cell

// The title menu's six items, 35 pixels apart, and the category menu's three,
// 40 pixels apart, from the cursor's left edge to the right edge of the menu
// picture. The title's items by row; the continue item, when shown, stands in
// row -1.
constexpr ScreenRect TitleItemRect(int item) { return {340, 172 + 35 * item, 588, 207 + 35 * item}; }
// The options screen's rows, 40 pixels apart.
constexpr ScreenRect OptionsRowRect(int row) { return {316, 140 + 40 * row, 640, 180 + 40 * row}; }
constexpr ScreenRect CategoryItemRect(int item) { return {340, 172 + 40 * item, 556, 212 + 40 * item}; }

// The puzzle grid's cards, five columns by four rows.
constexpr ScreenRect PuzzleCardRect(int column, int row) {
    return {56 + 112 * column, 72 + 96 * row, 152 + 112 * column, 152 + 96 * row};
}

// The pause menu's three items: resume, give up, and a hint (drawn as text
// under the picture of the other two).
constexpr ScreenRect PauseItemRect(int item) { return {180, 192 + 40 * item, 430, 232 + 40 * item}; }

// Top-left corner of cell (0, 0) of the play board, by size class.
constexpr int BoardGridX[4] = {304, 280, 264, 240};
constexpr int BoardGridY[4] = {224, 200, 184, 160};

// Top-left corner of cell (0, 0) of the editor's canvas, by size class: every
// size is centred on (320, 256).
constexpr int CanvasGridX(int sizeClass) { return 280 - 40 * sizeClass; }
constexpr int CanvasGridY(int sizeClass) { return 216 - 40 * sizeClass; }

// The editor's menu: row r spans its heading and its item.
constexpr ScreenRect EditorRowRect(int row) { return {138, 96 + 64 * row, 496, 160 + 64 * row}; }
constexpr int EditorItemTop(int row) { return 128 + 64 * row; }
// The horizontal choices of rows 0 (sizes), 1 (title places), 3 (the slot, and
// opening the puzzle it holds) and 4 (leave).
constexpr int EditorChoiceLeft[5] = {160, 164, 0, 160, 160};
constexpr int EditorChoiceWidth[5] = {80, 32, 0, 120, 160};

// The editor's pickers: the glyph palette (16 by 14 codes, 24 pixels apart),
// the setter and slot palettes (5 wide, 32 pixels apart).
constexpr int GlyphPickerX = 128;
constexpr int GlyphPickerY = 96;
constexpr int GlyphPickerStep = 24;
constexpr int IconPickerX = 240;
constexpr int IconPickerY = 176;
constexpr int IconPickerStep = 32;

// The editor's question before a save replaces the puzzle a slot holds: its
// panel over the menu, and its two answers, yes then no.
constexpr ScreenRect EditorQuestionRect = {96, 192, 544, 320};
constexpr ScreenRect EditorAnswerRect(int answer) { return {200 + 144 * answer, 264, 296 + 144 * answer, 296}; }
