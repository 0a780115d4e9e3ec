// The soak's invariants. Each check names the field and the bound a replay can
// test, so a failure turns into a reproducing script.
#include "tools/soak/invariants.h"

#include <algorithm>
#include <string>

namespace {

// Builds names like "marks[3][4]" in the form FindField resolves, so the expect line in a
// Violation can be pasted into a script.
std::string Field(const std::string& name, int a) { return name + "[" + std::to_string(a) + "]"; }
std::string Field(const std::string& name, int a, int b) { return Field(name, a) + "[" + std::to_string(b) + "]"; }

// The range is inclusive. The expect line names only the bound that was crossed: for example,
// fadeLevel 300 against 0..255 gives "expect fadeLevel <= 255". The first message prints doubles
// with std::to_string, so 300 appears as "300.000000".
std::optional<Violation> OutOfRange(const std::string& field, double value, double low, double high) {
    if (value >= low && value <= high) return std::nullopt;
    std::string bound = value < low ? ">= " + std::to_string(static_cast<long long>(low))
                                    : "<= " + std::to_string(static_cast<long long>(high));
    return Violation{field + " = " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                         std::to_string(high),
                     "expect " + field + " " + bound};
}

// The scenes where the play board is live: play, pause, cleared and failed.
bool IsPlayScene(int scene) {
    return scene == ScenePlay || scene == ScenePause || scene == SceneCleared || scene == SceneFailed;
}

std::optional<Violation> CheckScenes(const GameState& s) {
    // Checks run in order, and the first violation is returned.
    if (auto v = OutOfRange("scene", s.machine.scene, 0, SceneCount - 1)) return v;
    if (auto v = OutOfRange("nextScene", s.machine.nextScene, 0, SceneCount - 1)) return v;
    if (auto v = OutOfRange("fadePhase", s.machine.fadePhase, FadeNone, FadeIn)) return v;
    if (auto v = OutOfRange("fadeLevel", s.machine.fadeLevel, 0, 255)) return v;
    // With no fade running, the level must sit at 255.
    if (s.machine.fadePhase == FadeNone && s.machine.fadeLevel != 255) {
        return Violation{"fadeLevel is not 255 while no fade runs", "expect fadeLevel == 255"};
    }
    if (auto v = OutOfRange("sleepMs", s.clock.sleepMs, 5, 50)) return v;
    return std::nullopt;
}

// The loaded puzzle while it is on the board (play scenes) or the canvas being
// drawn (editor): valid cells, nothing outside the square, cursor inside it.
std::optional<Violation> CheckBoard(const GameState& s) {
    // In the editor, the board and sizeClass come from the editor's state, but solution is always
    // read from play.
    const bool editor = s.machine.scene == SceneEditor;
    bool onBoard = IsPlayScene(s.machine.scene) || editor;
    // The editor draws on its own canvas, of its own size.
    const Board& board = editor ? s.editor.board : s.play.board;
    const int sizeClass = editor ? s.editor.sizeClass : s.play.sizeClass;
    if (auto v = OutOfRange("sizeClass", sizeClass, 0, 3)) return v;
    // Cells with x or y at or above n lie outside the puzzle's square. They must stay within
    // range, and on board scenes they must be zero.
    int n = SideOf(sizeClass);
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            bool inside = x < n && y < n;
            // Editor marks are 0..1, play marks 0..2.
            int markHigh = editor ? 1 : 2;
            if (auto v = OutOfRange(Field("marks", x, y), board.marks[x][y], 0, markHigh)) return v;
            if (auto v = OutOfRange(Field("solution", x, y), s.play.solution[x][y], 0, 1)) return v;
            // Only checked on board scenes; in other scenes, marks left outside the square are
            // allowed.
            if (onBoard && !inside && board.marks[x][y] != 0) {
                return Violation{"a mark outside the puzzle's square", "expect " + Field("marks", x, y) + " == 0"};
            }
            if (IsPlayScene(s.machine.scene) && !inside && s.play.solution[x][y] != 0) {
                return Violation{"a solution cell outside the puzzle's square",
                                 "expect " + Field("solution", x, y) + " == 0"};
            }
        }
    }
    // The cursor is bounded only while it is shown: in play scenes, or in the editor while editing
    // with editorRow 0.
    bool cursorShown = IsPlayScene(s.machine.scene) || (editor && s.editor.editorEditing && s.editor.editorRow == 0);
    if (cursorShown) {
        if (auto v = OutOfRange("cursorX", board.cursorX, 0, n - 1)) return v;
        if (auto v = OutOfRange("cursorY", board.cursorY, 0, n - 1)) return v;
    }
    if (auto v = OutOfRange("mistakes", s.play.mistakes, 0, MistakeLimit)) return v;
    return std::nullopt;
}

// A latch is only ever set while its input is held: the sampling clears it on
// release, and updates latch only inputs they see held.
std::optional<Violation> CheckLatches(const GameState& s) {
    // Pairs each latch's Taken state with its Held state, under the name a replay can expect.
    struct Pair {
        const char* latch;
        bool latched;
        bool held;
    };
    const Pair pairs[] = {
        {"leftLatch", Taken(s.input, InputLeft), Held(s.input, InputLeft)},       {"rightLatch", Taken(s.input, InputRight), Held(s.input, InputRight)},
        {"upLatch", Taken(s.input, InputUp), Held(s.input, InputUp)},             {"downLatch", Taken(s.input, InputDown), Held(s.input, InputDown)},
        {"confirmLatch", Taken(s.input, InputConfirm), Held(s.input, InputConfirm)}, {"cancelLatch", Taken(s.input, InputCancel), Held(s.input, InputCancel)},
        {"pauseLatch", Taken(s.input, InputPause), Held(s.input, InputPause)},
    };
    // The first latch that is set while its input is up is reported.
    for (const Pair& p : pairs) {
        if (p.latched && !p.held) {
            return Violation{std::string(p.latch) + " is set while its input is up",
                             std::string("expect ") + p.latch + " == 0"};
        }
    }
    return std::nullopt;
}

std::optional<Violation> CheckProgressAndMenus(const GameState& s) {
    for (int c = 0; c < CategoryCount; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            // The user category allows up to ProgressFileMissing; the others allow only up to
            // ProgressCleared.
            int high = c == CategoryUser ? ProgressFileMissing : ProgressCleared;
            if (auto v = OutOfRange(Field("puzzleState", c, p), s.progress.puzzleState[c][p], 0, high)) return v;
        }
    }
    if (auto v = OutOfRange("category", s.machine.category, 0, 2)) return v;
    if (auto v = OutOfRange("puzzleIndex", s.machine.puzzleIndex, 0, 19)) return v;
    if (auto v = OutOfRange("titleCursor", s.title.titleCursor, 0, TitleItemCount - 1)) return v;
    if (auto v = OutOfRange("optionsCursor", s.options.optionsCursor, 0, OptionsRowCount - 1)) return v;
    if (auto v = OutOfRange("musicVolume", s.settings.musicVolume, 0, 10)) return v;
    if (auto v = OutOfRange("effectsVolume", s.settings.effectsVolume, 0, 10)) return v;
    if (auto v = OutOfRange("language", s.settings.language, 0, LanguageCount - 1)) return v;
    // titleStep must be TitleStepMenu, TitleStepNotice or a pad-capture step.
    if (s.title.titleStep != TitleStepMenu && s.title.titleStep != TitleStepNotice && !IsPadCaptureStep(s.title.titleStep)) {
        return Violation{"titleStep outside 0, 2..5, 9", "expect titleStep == 0"};
    }
    // The fourth item, the library, is there only while imported puzzles are.
    if (auto v = OutOfRange("categoryCursor", s.categoryMenu.categoryCursor, 0, s.categoryMenu.libraryShown ? 3 : 2)) {
        return v;
    }
    // With no library entries, the upper bound becomes 0, so the cursor must be 0.
    if (auto v = OutOfRange("libraryCursor", s.library.libraryCursor, 0,
                            std::max(static_cast<int>(s.library.entries.size()) - 1, 0))) {
        return v;
    }
    if (auto v = OutOfRange("selectColumn", s.select.selectColumn, 0, 4)) return v;
    if (auto v = OutOfRange("selectRow", s.select.selectRow, 0, 3)) return v;
    if (auto v = OutOfRange("pauseCursor", s.play.pauseCursor, 0, 2)) return v;
    if (auto v = OutOfRange("editorRow", s.editor.editorRow, 0, 4)) return v;
    if (auto v = OutOfRange("editSlot", s.editor.editSlot, 0, 19)) return v;
    // Each of the three ButtonMap entries must be within 0..9.
    for (int i = 0; i < 3; ++i) {
        if (auto v = OutOfRange(Field("ButtonMap", i), s.settings.ButtonMap[i], 0, 9)) return v;
    }
    return std::nullopt;
}

}  // namespace

// The groups run in this order, and only the first violation is returned, so the soak reports one
// failure at a time. Nothing is returned when every check holds.
std::optional<Violation> CheckInvariants(const GameState& state) {
    if (auto v = CheckScenes(state)) return v;
    if (auto v = CheckBoard(state)) return v;
    if (auto v = CheckLatches(state)) return v;
    if (auto v = CheckProgressAndMenus(state)) return v;
    return std::nullopt;
}
