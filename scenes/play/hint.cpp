#include "scenes/play/hint.h"

#include <algorithm>

#include "puzzle/line_solver.h"
#include "scenes/play/play_scene.h"

namespace {

// One row or column of the board, read through the marks.
struct LineRef {
    bool column = false;
    int index = 0;
};

int MarkOf(const PlayState& play, LineRef line, int i) {
    return line.column ? play.board.marks[line.index][i] : play.board.marks[i][line.index];
}

int SolutionOf(const PlayState& play, LineRef line, int i) {
    return line.column ? play.solution[line.index][i] : play.solution[i][line.index];
}

// A mark that disagrees with the picture: a fill of an empty cell or a cross
// on a filled one.
bool WrongMark(const PlayState& play, LineRef line, int i) {
    const int mark = MarkOf(play, line, i);
    const int filled = SolutionOf(play, line, i);
    return (mark == MarkFilled && filled != 1) || (mark == MarkCrossed && filled == 1);
}

bool LineHasWrongMark(const PlayState& play, LineRef line, int side) {
    for (int i = 0; i < side; ++i) {
        if (WrongMark(play, line, i)) return true;
    }
    return false;
}

HintShown WrongMarkHint(LineRef line, int side) {
    HintShown hint;
    hint.kind = HintWrongMark;
    hint.column = line.column;
    hint.index = line.index;
    hint.length = side;
    return hint;
}

}  // namespace

HintShown FindHint(const PlayState& play) {
    const Puzzle puzzle = PlayPuzzle(play);
    // Rows are as long as the board is wide, and there are as many as it is high.
    const auto linesOf = [&puzzle](int pass) { return pass == 1 ? puzzle.width : puzzle.height; };
    const auto lengthOf = [&puzzle](int pass) { return pass == 1 ? puzzle.height : puzzle.width; };
    HintShown best;
    bool stepIsWrong = false;
    for (int pass = 0; pass < 2; ++pass) {
        const int side = lengthOf(pass);
        for (int index = 0; index < linesOf(pass); ++index) {
            const LineRef line{pass == 1, index};
            const LineClue& clue = line.column ? puzzle.columnClues[index] : puzzle.rowClues[index];
            int8_t cells[MaxSide] = {};
            bool marked = false;
            for (int i = 0; i < side; ++i) {
                const int mark = MarkOf(play, line, i);
                cells[i] = mark == MarkFilled ? CellFilled : mark == MarkCrossed ? CellEmpty : CellUnknown;
                marked = marked || mark != MarkEmpty;
            }
            // The player's marks break the line's clues: that is the hint.
            if (!SolveLine(clue, cells, side)) return WrongMarkHint(line, side);
            HintShown found;
            found.kind = HintFixes;
            found.column = line.column;
            found.index = index;
            found.length = side;
            bool wrong = false;
            for (int i = 0; i < side; ++i) {
                if (MarkOf(play, line, i) != MarkEmpty || cells[i] == CellUnknown) continue;
                found.cells[i] = cells[i] == CellFilled ? HintCellFill : HintCellCross;
                found.fixed += 1;
                wrong = wrong || (cells[i] == CellFilled) != (SolutionOf(play, line, i) == 1);
            }
            // The one-run line the player has not touched: the overlap of
            // its run's leftmost and rightmost places.
            if (!marked && clue.count == 1) found.run = clue.runs[0];
            if (found.fixed > best.fixed) {
                best = found;
                stepIsWrong = wrong;
            }
        }
    }
    if (best.fixed == 0) {
        HintShown guess;
        guess.kind = HintGuess;
        return guess;
    }
    // A step that disagrees with the picture was led there by a wrong mark
    // that breaks no line yet: the first line holding one is shown instead.
    if (stepIsWrong) {
        for (int pass = 0; pass < 2; ++pass) {
            const int side = lengthOf(pass);
            for (int index = 0; index < linesOf(pass); ++index) {
                if (LineHasWrongMark(play, {pass == 1, index}, side)) return WrongMarkHint({pass == 1, index}, side);
            }
        }
    }
    return best;
}

void AgeHint(HintShown& hint, double dt) {
    if (hint.kind == HintNone) return;
    hint.timer += dt;
    if (hint.timer >= HintShowSeconds) hint = HintShown{};
}
