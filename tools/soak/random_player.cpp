// The soak's player. Every decision reads only what a player could see on the
// screen (scene, cursors, the board), so its scripts replay exactly.
#include "tools/soak/random_player.h"

namespace {

// The logical inputs and the keys and controller controls that make them.
struct Control {
    const char* input;
    const char* key;
};
const Control Controls[] = {
    {"left", "a"}, {"right", "s"}, {"up", "w"}, {"down", "z"}, {"confirm", "j"}, {"cancel", "k"}, {"pause", "l"},
};

const char* KeyOf(const std::string& input) {
    for (const Control& c : Controls) {
        if (input == c.input) return c.key;
    }
    return "9";
}

}  // namespace

void RandomPlayer::Hold(std::vector<std::string>& out, const std::vector<std::string>& inputs, int frames) {
    // Mostly the keyboard; sometimes the controller's stick and buttons.
    if (Chance(75)) {
        std::string keys = "keys";
        for (const std::string& in : inputs) keys += std::string(" ") + KeyOf(in);
        out.push_back(keys);
    } else {
        int sx = 0;
        int sy = 0;
        std::string pad = "pad";
        for (const std::string& in : inputs) {
            int push = 500 + Roll(501);
            if (in == "left") sx = -push;
            else if (in == "right") sx = push;
            else if (in == "up") sy = -push;
            else if (in == "down") sy = push;
            else if (in == "confirm") pad += " 0";
            else if (in == "cancel") pad += " 1";
            else if (in == "pause") pad += " 2";
        }
        out.push_back("stick " + std::to_string(sx) + " " + std::to_string(sy));
        out.push_back(pad);
    }
    out.push_back("frames " + std::to_string(frames));
    out.push_back("keys");
    out.push_back("pad");
    out.push_back("stick 0 0");
}

void RandomPlayer::Tap(std::vector<std::string>& out, const std::string& input, int holdFrames) {
    Hold(out, {input}, holdFrames > 0 ? holdFrames : 1 + Roll(4));
    out.push_back("frames " + std::to_string(1 + Roll(3)));
}

void RandomPlayer::MoveToward(int from, int to, const char* less, const char* more, std::vector<std::string>& out) {
    if (from < to) Tap(out, more);
    else if (from > to) Tap(out, less);
}

void RandomPlayer::Title(const GameState& s, std::vector<std::string>& out) {
    if (lastScene_ != SceneTitle || Chance(3)) {
        // Start 40%, editor 25%, pad configuration 10%, display mode 10%,
        // options 15%; never quit.
        int r = Roll(100);
        titleTarget_ = r < 40 ? 0 : r < 65 ? 1 : r < 75 ? 2 : r < 85 ? 3 : 4;
    }
    if (s.title.titleCursor != titleTarget_) {
        MoveToward(s.title.titleCursor, titleTarget_, "up", "down", out);
    } else if (s.title.titleCursor != TitleItemQuit) {
        Tap(out, "confirm");
    }
}

void RandomPlayer::PadCapture(std::vector<std::string>& out) {
    // Buttons 0..12, one or two at once, tapped or held.
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a
    // literal + std::to_string here.
    std::string pad = "pad ";
    pad += std::to_string(Roll(13));
    if (Chance(20)) {
        pad += ' ';
        pad += std::to_string(Roll(13));
    }
    out.push_back(pad);
    out.push_back("frames " + std::to_string(1 + Roll(Chance(10) ? 60 : 4)));
    out.push_back("pad");
    out.push_back("frames " + std::to_string(1 + Roll(3)));
}

void RandomPlayer::Category(const GameState& s, std::vector<std::string>& out) {
    if (lastScene_ != SceneCategory) categoryTarget_ = Roll(3);
    if (Chance(8)) {
        Tap(out, "cancel");
    } else if (s.categoryMenu.categoryCursor != categoryTarget_) {
        MoveToward(s.categoryMenu.categoryCursor, categoryTarget_, "up", "down", out);
    } else {
        Tap(out, "confirm");
    }
}

void RandomPlayer::PuzzleSelect(const GameState& s, std::vector<std::string>& out) {
    if (lastScene_ != ScenePuzzleSelect) slotTarget_ = Roll(20);
    int row = slotTarget_ / 5;
    int column = slotTarget_ % 5;
    if (Chance(6)) {
        Tap(out, "cancel");
    } else if (s.select.selectColumn != column) {
        MoveToward(s.select.selectColumn, column, "left", "right", out);
    } else if (s.select.selectRow != row) {
        MoveToward(s.select.selectRow, row, "up", "down", out);
    } else {
        if (s.machine.category == 2 && s.progress.puzzleState[2][slotTarget_] == 2) slotTarget_ = Roll(20);
        Tap(out, "confirm");
    }
}

// Walks to the first cell that differs from the picture and puts it right.
void RandomPlayer::Solve(const GameState& s, std::vector<std::string>& out) {
    int n = 5 * (s.play.sizeClass + 1);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            bool want = s.play.solution[x][y] == 1;
            int mark = s.play.board.marks[x][y];
            bool right = want ? mark == MarkFilled : mark != MarkFilled;
            if (right) continue;
            if (s.play.board.cursorX != x) return MoveToward(s.play.board.cursorX, x, "left", "right", out);
            if (s.play.board.cursorY != y) return MoveToward(s.play.board.cursorY, y, "up", "down", out);
            // On the cell: confirm fills an empty cell and empties a marked one.
            return Tap(out, want && mark == MarkEmpty ? "confirm" : mark == MarkFilled ? "cancel" : "confirm");
        }
    }
    out.push_back("frames 1");
}

void RandomPlayer::Scribble(std::vector<std::string>& out) {
    static const char* moves[] = {"left", "right", "up", "down"};
    std::vector<std::string> held;
    if (Chance(70)) held.push_back(moves[Roll(4)]);
    if (Chance(20)) held.push_back(moves[Roll(4)]);
    if (Chance(50)) held.push_back(Chance(60) ? "confirm" : "cancel");
    if (Chance(5)) held.push_back("pause");
    if (held.empty()) held.push_back("confirm");
    int frames = Chance(30) ? 10 + Roll(50) : 1 + Roll(5);
    Hold(out, held, frames);
    out.push_back("frames " + std::to_string(Roll(4)));
}

void RandomPlayer::Play(const GameState& s, std::vector<std::string>& out) {
    if (lastScene_ != ScenePlay && lastScene_ != ScenePause) {
        int r = Roll(100);
        playStyle_ = r < 55 ? 0 : r < 85 ? 1 : 2;
    }
    if (Chance(1)) return Tap(out, "pause");
    if (Chance(2)) {
        // A look at the solution, now and then while moving.
        out.push_back("keys 9");
        out.push_back("frames " + std::to_string(1 + Roll(30)));
        out.push_back("keys");
        return;
    }
    if (playStyle_ == 0 && !Chance(8)) return Solve(s, out);
    if (playStyle_ == 2 && Chance(50)) {
        out.push_back("frames " + std::to_string(1 + Roll(120)));  // thinking
        return;
    }
    Scribble(out);
}

void RandomPlayer::Pause(const GameState& s, std::vector<std::string>& out) {
    int target = Chance(70) ? 0 : 1;
    if (s.play.pauseCursor != target && Chance(70)) return MoveToward(s.play.pauseCursor, target, "up", "down", out);
    Tap(out, "confirm");
}

void RandomPlayer::Editor(const GameState& s, std::vector<std::string>& out) {
    if (lastScene_ != SceneEditor) {
        editorPhase_ = 0;
        editorSize_ = Roll(4);
        editorStrokes_ = 5 + Roll(40);
        editorSlot_ = Roll(20);
        editorSave_ = Chance(75);
    }
    // Now and then a stray press anywhere.
    if (Chance(4)) {
        static const char* inputs[] = {"up", "down", "left", "right", "confirm", "cancel"};
        return Tap(out, inputs[Roll(6)]);
    }
    EditorPlan(s, out);
}

// Goes to a menu row, then does one step of the plan there.
void RandomPlayer::EditorPlan(const GameState& s, std::vector<std::string>& out) {
    static const int rowOfPhase[] = {0, 0, 1, 3, 4};
    if (editorPhase_ > 4) editorPhase_ = 4;
    if (!s.editor.editorEditing) {
        int row = rowOfPhase[editorPhase_];
        if (s.editor.editorRow != row) return MoveToward(s.editor.editorRow, row, "up", "down", out);
        switch (editorPhase_) {
            case 0:  // the size
                if (s.editor.editorColumn != editorSize_) return MoveToward(s.editor.editorColumn, editorSize_, "left", "right", out);
                editorPhase_ = 1;
                return Tap(out, "confirm");
            case 1:  // back from the canvas
            case 2:
            case 3:
                return Tap(out, "confirm");
            default: {  // leave, with or without saving
                int column = editorSave_ ? 0 : 1;
                if (s.editor.editorColumn != column) return MoveToward(s.editor.editorColumn, column, "left", "right", out);
                return Tap(out, "confirm");
            }
        }
    }
    if (s.editor.editorRow == 0) {
        // The canvas: strokes, then back to the menu.
        if (s.editor.editorEntryHold) return Tap(out, "confirm");
        if (--editorStrokes_ > 0) return Scribble(out);
        editorPhase_ = 2;
        return Tap(out, "cancel");
    }
    if (s.editor.editorRow == 3) {
        // The slot picker: walk to the chosen slot and take it.
        int x = editorSlot_ % 5;
        int y = editorSlot_ / 5;
        if (s.editor.pickerX != x) return MoveToward(s.editor.pickerX, x, "left", "right", out);
        if (s.editor.pickerY != y) return MoveToward(s.editor.pickerY, y, "up", "down", out);
        editorPhase_ = 4;
        return Tap(out, "confirm");
    }
    // The glyph or icon picker: a few moves and a choice.
    static const char* inputs[] = {"up", "down", "left", "right", "down", "left", "confirm"};
    int pick = Roll(7);
    if (pick == 6) editorPhase_ = s.editor.editorRow == 1 ? 3 : editorPhase_;
    Tap(out, inputs[pick]);
}

std::vector<std::string> RandomPlayer::Next(const GameState& s) {
    std::vector<std::string> out;
    // The clock: mostly about 60 frames a second, sometimes a stall.
    if (Chance(2)) out.push_back("step " + std::to_string(Chance(80) ? 40 + Roll(40) : 200 + Roll(1500)));
    else if (Chance(10)) out.push_back(std::string("step ") + (Chance(50) ? "16" : "17"));
    // Another window takes the focus for a while.
    if (Chance(1)) {
        out.push_back("focus off");
        out.push_back("frames " + std::to_string(1 + Roll(120)));
        out.push_back("focus on");
    }
    switch (s.machine.scene) {
        case SceneTitle:
            if (s.title.titleStep >= 2 && s.title.titleStep <= 8) PadCapture(out);
            else Title(s, out);
            break;
        case SceneCategory: Category(s, out); break;
        case ScenePuzzleSelect: PuzzleSelect(s, out); break;
        case ScenePlay: Play(s, out); break;
        case ScenePause: Pause(s, out); break;
        case SceneEditor: Editor(s, out); break;
        default: Scribble(out); break;  // cleared and failed read no input
    }
    lastScene_ = s.machine.scene;
    out.push_back("frames 1");
    return out;
}
