// A board: the marks a player (or a puzzle maker) has made on a grid of cells,
// the cursor that moves over it, the stroke in progress and the undo history of
// the strokes made. The play board and the editor's canvas are each a Board.
#pragma once

#include <cstdint>

#include "core/game_types.h"

// Which way a mouse stroke on a board is held: along the row or the column in
// which it began, once it has left its first cell.
enum StrokeLine : int32_t {
    StrokeLineNone = 0,
    StrokeLineRow = 1,
    StrokeLineColumn = 2,
};

// One cell changed by a stroke, kept for undo and redo.
struct MarkChange {
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t before = 0;  // Mark
    uint8_t after = 0;   // Mark
};

// The undo history holds the latest strokes; the oldest are forgotten first.
// A stroke changes each cell at most once, so even a stroke over a whole 99 by
// 99 board fits.
constexpr int HistoryStrokes = 64;
constexpr int HistoryChanges = 16384;

struct Board {
    int32_t width = GridSize;                  // cells; the marks beyond stay empty
    int32_t height = GridSize;
    int32_t marks[MaxSide][MaxSide] = {};      // [x][y], MarkEmpty/MarkFilled/MarkCrossed

    // --- The cursor ---
    int32_t cursorX = 0;          // cursor cell column
    int32_t cursorY = 0;          // cursor cell row
    double cursorXf = 0;          // smooth cursor column, cells
    double cursorYf = 0;          // smooth cursor row, cells
    double repeatDelay = 0;       // seconds before a held direction glides; shared by both axes
    DragMode dragMode = DragFill; // what a held confirm or cancel does further on

    // --- A mouse stroke ---
    int32_t strokeX = 0;                      // the cell where the held button went down
    int32_t strokeY = 0;
    StrokeLine strokeLine = StrokeLineNone;   // the line the stroke keeps to
    bool mouseStroke = false;                 // the held confirm or cancel is a mouse button

    // --- Undo history, cleared whenever the board is set up afresh ---
    MarkChange historyChanges[HistoryChanges] = {};  // every change of the kept strokes, oldest first
    int32_t historyStrokeEnd[HistoryStrokes] = {};  // end of each stroke's changes in historyChanges
    int32_t historyStrokeCount = 0;                  // strokes kept
    int32_t historyDone = 0;                         // strokes applied; the rest can be redone
    bool strokeOpen = false;                         // the current press has started a stroke
};
