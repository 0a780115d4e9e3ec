// tesseram-hint-script: writes on standard output the replay script that
// solves a built-in puzzle from an empty board by hints alone, as a player
// would: H, then the cursor walked to each cell the hint fixes and J or K
// pressed there, until the last fill clears the puzzle. Every step checks
// the hint's line and count and runs hintcheck, which holds the hinted cells
// against the puzzle's answer while the replay runs.
//
//   tesseram-hint-script [ROW]   the first category's puzzle at column 0 of
//                                grid row ROW (0..3, default 3: a 20 by 20)
//
// Exit status: 0 written; 1 when a hint stops short of the answer (the
// puzzle would need a guess); 2 for a bad argument.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "puzzle/catalogue.h"
#include "puzzle/puzzle_model.h"
#include "scenes/play/hint.h"
#include "scenes/play/play_scene.h"

namespace {

// The cursor keys of play: w up, a left, s right, z down.
void WalkTo(int& cx, int& cy, int x, int y) {
    for (; cx < x; ++cx) std::printf("tap s\nframes 1\n");
    for (; cx > x; --cx) std::printf("tap a\nframes 1\n");
    for (; cy < y; ++cy) std::printf("tap z\nframes 1\n");
    for (; cy > y; --cy) std::printf("tap w\nframes 1\n");
}

// From the title to the puzzle at column 0 of the first category's grid row.
void PrintWayIn(int row) {
    std::printf(
        "frames 1\n"
        "keys j\nframes 1\nkeys\nuntil fadePhase == FadeNone\n"
        "keys j\nframes 1\nkeys\nuntil fadePhase == FadeNone\n"
        "expect scene == ScenePuzzleSelect\n");
    for (int r = 0; r < row; ++r) std::printf("keys z\nframes 1\nkeys\nframes 1\n");
    std::printf(
        "keys j\nframes 1\nkeys\n"
        "until scene == ScenePlay\nuntil fadePhase == FadeNone\nframes 1\n"
        "expect puzzleIndex == %d\n",
        row * 5);
}

}  // namespace

int main(int argc, char** argv) {
    int row = 3;
    if (argc > 2 || (argc == 2 && (std::string(argv[1]).size() != 1 || argv[1][0] < '0' || argv[1][0] > '3'))) {
        std::fprintf(stderr, "usage: tesseram-hint-script [ROW 0..3]\n");
        return 2;
    }
    if (argc == 2) row = argv[1][0] - '0';
    const int index = row * 5;
    PlayState play;
    StartPlay(play, LoadPuzzle(CategoryFirst, index, "", Puzzle{}));
    const int side = SideOf(play.sizeClass);
    int cx = side / 2 - 1;
    int cy = cx;

    std::printf(
        "# Written by tesseram-hint-script %d: the first category's puzzle %d, %d by %d,\n"
        "# solved from an empty board by hints alone. Each step asks a hint with H,\n"
        "# checks its line and count, checks with hintcheck that every cell it fixes\n"
        "# is unmarked and as the answer has it, and marks those cells with the\n"
        "# cursor and J (fill) or K (cross). The last fill clears the puzzle, with\n"
        "# no mistake and every hint counted.\n",
        row, index, side, side);
    PrintWayIn(row);
    std::printf("expect sizeClass == %d\nexpect cursorX == %d\nexpect cursorY == %d\n", play.sizeClass, cx, cy);

    int hints = 0;
    bool solved = false;
    while (!solved) {
        const HintShown hint = FindHint(play);
        if (hint.kind != HintFixes || hint.fixed < 1) {
            std::fprintf(stderr, "tesseram-hint-script: hint %d fixes nothing (kind %d)\n", hints + 1, hint.kind);
            return 1;
        }
        hints += 1;
        std::printf("# hint %d: %s %d, %d cells\n", hints, hint.column ? "column" : "row", hint.index, hint.fixed);
        std::printf(
            "tap h\nframes 1\nexpect hintKind == HintFixes\nexpect hintColumn == %d\nexpect hintIndex == %d\n"
            "expect hintFixed == %d\nhintcheck\n",
            hint.column ? 1 : 0, hint.index, hint.fixed);
        for (int i = 0; i < side && !solved; ++i) {
            if (hint.cells[i] == HintCellNone) continue;
            const int x = hint.column ? hint.index : i;
            const int y = hint.column ? i : hint.index;
            const bool fill = hint.cells[i] == HintCellFill;
            WalkTo(cx, cy, x, y);
            std::printf("tap %s\nframes 1\n", fill ? "j" : "k");
            play.board.marks[x][y] = fill ? MarkFilled : MarkCrossed;
            solved = fill && IsSolved(play);
        }
    }
    std::printf(
        "expect scene == SceneCleared\nexpect hints == %d\nexpect mistakes == 0\n"
        "until scene == ScenePuzzleSelect max 400\nexpect puzzleState[0][%d] == 1\n",
        hints, index);
    return 0;
}
