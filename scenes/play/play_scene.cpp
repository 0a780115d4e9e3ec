// The play update: each update runs the clocks and the failure test, moves the
// cursor (one cell at once, then after a pause a steady glide), fills, crosses
// and erases cells, counts mistakes in category 0, undoes and redoes, and opens
// the pause menu.
#include "scenes/play/play_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/screen_layout.h"
#include "puzzle/clue_hash.h"
#include "puzzle/puzzle_model.h"
#include "rules/board.h"
#include "scenes/play/hint.h"

namespace {

constexpr float IntroLength = 5.0f;            // the start banner's clock stops here
constexpr double FigureFrameSeconds = 0.125;    // the corner figure's frames, eight a second
constexpr double TimeLimit = 1800.9;           // the clock reads 30:00 for the first 0.9 s
constexpr GlideRule PlayGlide = {0.2, 16};     // rest 0.2 s, then 16 cells a second

// One update of play: its state, where its requests go, and the scene it is in
// by now (the failure, the solve or the pause may take over during the update).
struct PlayUpdate {
    InputFrame& input;
    PlayState& play;
    Requests& requests;
    const PlayFrame& frame;
    Scene scene = ScenePlay;
};

// A puzzle of the player's own or built in is solved when the marks are its
// picture; an imported one, which may have several answers, when every row
// and column matches its clues.
bool Solved(const PlayState& play) {
    if (!play.untimed) return IsSolved(play);
    for (int y = 0; y < play.board.height; ++y) {
        if (!RowFinished(play, y)) return false;
    }
    for (int x = 0; x < play.board.width; ++x) {
        if (!ColumnFinished(play, x)) return false;
    }
    return true;
}

void EnterScene(PlayUpdate& u, Scene scene) {
    u.scene = scene;
    SwitchScene(u.requests, scene);
}

// The picture is complete: the cleared sequence starts at once.
void EnterCleared(PlayUpdate& u) {
    EnterScene(u, SceneCleared);
    u.play.clearTimer = 0;
    u.play.clearBannerTimer = 0;
    u.play.clearNewBest = false;
    u.play.clearMs = PlayTimeMs(u.play);
    u.play.hint = HintShown{};
    PlaySound(u.requests, SoundSolved);
    AddRequest(u.requests, RequestNoteClear);
}

// A fill: in category 0 a cell outside the picture is a mistake instead.
void Fill(PlayUpdate& u, int x, int y) {
    Board& board = u.play.board;
    if (u.frame.category == CategoryFirst && u.play.solution[x][y] != 1) {
        SetMark(board, x, y, MarkCrossed);
        board.dragMode = DragCross;
        u.play.mistakes += 1;
        // The third mistake is answered by the failure sound in the next update.
        if (u.play.mistakes != MistakeLimit) PlaySound(u.requests, SoundRefusal);
        return;
    }
    SetMark(board, x, y, MarkFilled);
    board.dragMode = DragFill;
    // A solving fill is heard as the solved sound alone; a fill in the update
    // that failed the puzzle is not heard at all.
    if (Solved(u.play)) {
        EnterCleared(u);
    } else if (u.scene == ScenePlay) {
        PlaySound(u.requests, SoundFill);
    }
}

void Cross(PlayUpdate& u, int x, int y) {
    SetMark(u.play.board, x, y, MarkCrossed);
    PlaySound(u.requests, SoundCross);
}

void Erase(PlayUpdate& u, int x, int y) {
    SetMark(u.play.board, x, y, MarkEmpty);
    // Erasing a wrongly filled cell can complete the picture.
    if (Solved(u.play)) {
        EnterCleared(u);
    } else if (u.scene == ScenePlay) {
        PlaySound(u.requests, SoundErase);
    }
}

// Confirm fills or erases, cancel crosses or erases, on the cursor's cell.
// False once the puzzle is solved: a drag marks nothing beyond the solving cell.
bool MarkCell(PlayUpdate& u) {
    if (u.play.inputHold) return true;
    const int x = u.play.board.cursorX;
    const int y = u.play.board.cursorY;
    switch (NextStrokeAction(u.play.board, u.input, true)) {
        case StrokeFill: Fill(u, x, y); break;
        case StrokeCross: Cross(u, x, y); break;
        case StrokeErase: Erase(u, x, y); break;
        case StrokeNone: break;
    }
    return u.scene != SceneCleared;
}

// Undo and redo change marks only: mistakes stay counted and the clock runs
// on. A board they complete is solved as by a fill.
void UndoRedo(PlayUpdate& u) {
    bool changed = false;
    bool undone = false;
    if (TakePress(u.input, InputUndo)) {
        undone = true;
        changed = UndoStroke(u.play.board);
    } else if (TakePress(u.input, InputRedo)) {
        changed = RedoStroke(u.play.board);
    } else {
        return;
    }
    if (!changed) {
        PlaySound(u.requests, SoundRefusal);
    } else if (Solved(u.play)) {
        EnterCleared(u);
    } else {
        PlaySound(u.requests, undone ? SoundErase : SoundFill);
    }
}

int SizeClassOf(const PlayState& play) { return std::clamp(play.sizeClass, 0, SizeClassCount - 1); }

// Whether the filled cells of a line, read from its far end (the right of a
// row, the bottom of a column), form exactly the runs of its clue. cell(i) is
// the mark of the line's i-th cell from the far end, clue(k) its k-th run from
// that end.
template <class Cell, class Clue>
bool LineFinished(int n, const Cell& cell, const Clue& clue) {
    int run = 0;
    int k = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && cell(i) == MarkFilled) {
            run += 1;
        } else if (run > 0) {
            if (k >= MaxLineRuns || clue(k) != run) return false;
            k += 1;
            run = 0;
        }
    }
    return k == MaxLineRuns || clue(k) == 0;
}

// The first cell in view along one axis: the cursor's cell stays in it.
int FollowAxis(int first, int cursor, int shown, int cells) {
    if (cursor < first) first = cursor;
    if (cursor >= first + shown) first = cursor - shown + 1;
    return std::clamp(first, 0, std::max(cells - shown, 0));
}

}  // namespace

BoardPlacement PlayBoardPlacement(const PlayState& play) {
    if (!DrawnAsBuiltIn(play)) {
        const PlayView view = PlayViewOf(play);
        const ScreenRect shown = {view.gridX, view.gridY, view.gridX + view.columns * view.cell,
                                  view.gridY + view.rows * view.cell};
        return {view.gridX - play.viewX * view.cell, view.gridY - play.viewY * view.cell, view.cell, shown};
    }
    const int s = SizeClassOf(play);
    return {BoardGridX[s], BoardGridY[s]};
}

void SetPlayPuzzle(PlayState& play, const Puzzle& puzzle) {
    play.sizeClass = SizeClassOf(puzzle);
    std::memset(play.solution, 0, sizeof play.solution);
    std::memset(play.rowClues, 0, sizeof play.rowClues);
    std::memset(play.columnClues, 0, sizeof play.columnClues);
    std::memset(play.board.marks, 0, sizeof play.board.marks);
    const int width = std::clamp(puzzle.width, 1, MaxSide);
    const int height = std::clamp(puzzle.height, 1, MaxSide);
    play.board.width = width;
    play.board.height = height;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) play.solution[x][y] = Filled(puzzle, x, y) ? 1 : 0;
    }
    // The tables count from the far end of each line: entry 0 is the last run.
    play.rowClueCount = 0;
    play.columnClueCount = 0;
    for (int y = 0; y < height; ++y) {
        const LineClue& clue = puzzle.rowClues[y];
        const int count = std::clamp(clue.count, 0, MaxLineRuns);
        for (int k = 0; k < count; ++k) play.rowClues[k][y] = clue.runs[count - 1 - k];
        play.rowClueCount = std::max(play.rowClueCount, count);
    }
    for (int x = 0; x < width; ++x) {
        const LineClue& clue = puzzle.columnClues[x];
        const int count = std::clamp(clue.count, 0, MaxLineRuns);
        for (int k = 0; k < count; ++k) play.columnClues[x][k] = clue.runs[count - 1 - k];
        play.columnClueCount = std::max(play.columnClueCount, count);
    }
    std::copy(puzzle.titleGlyphs.begin(), puzzle.titleGlyphs.end(), play.titleGlyphs);
    play.setterIcon = puzzle.setterIcon;
    play.clueHash = ClueHash(puzzle);
    play.timeLeft = TimeLimit;
    play.untimed = puzzle.category == CategoryImported;
    play.timePlayed = 0;
    play.viewX = 0;
    play.viewY = 0;
    play.hints = 0;
    play.hint = HintShown{};
    play.mistakes = 0;
    play.playCycleTimer = 0;
    play.introTimer = 0;
}

void StartPlay(PlayState& play, const Puzzle& puzzle) {
    SetPlayPuzzle(play, puzzle);
    const int width = play.board.width;
    const int height = play.board.height;
    // A button still held from the last puzzle keeps doing what it did.
    const DragMode dragMode = play.board.dragMode;
    const double repeatDelay = play.board.repeatDelay;
    ResetBoard(play.board, width, height, width / 2 - 1, height / 2 - 1);
    play.board.dragMode = dragMode;
    play.board.repeatDelay = repeatDelay;
    FollowCursor(play);
}

Puzzle PlayPuzzle(const PlayState& play) {
    const int width = std::clamp(play.board.width, 1, MaxSide);
    const int height = std::clamp(play.board.height, 1, MaxSide);
    Puzzle puzzle = EmptyPuzzle(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) SetFilled(puzzle, x, y, play.solution[x][y] == 1);
    }
    ComputeClues(puzzle);
    std::copy(std::begin(play.titleGlyphs), std::end(play.titleGlyphs), puzzle.titleGlyphs.begin());
    puzzle.setterIcon = play.setterIcon;
    if (play.untimed) puzzle.category = CategoryImported;
    return puzzle;
}

void ClearPlayPuzzle(PlayState& play) {
    play.sizeClass = 0;
    play.board.width = SideOf(0);
    play.board.height = SideOf(0);
    play.rowClueCount = 0;
    play.columnClueCount = 0;
    play.untimed = false;
    play.viewX = 0;
    play.viewY = 0;
    std::memset(play.solution, 0, sizeof play.solution);
    std::memset(play.rowClues, 0, sizeof play.rowClues);
    std::memset(play.columnClues, 0, sizeof play.columnClues);
    std::memset(play.board.marks, 0, sizeof play.board.marks);
}

void UpdatePlay(InputFrame& input, PlayState& play, Requests& requests, const PlayFrame& frame) {
    PlayUpdate u{input, play, requests, frame};
    const double dt = frame.dt;

    // Clocks. The two animation clocks are single-precision, as the screens expect.
    if (play.introTimer < IntroLength) play.introTimer = static_cast<float>(play.introTimer + dt);
    play.playCycleTimer = static_cast<float>(play.playCycleTimer + dt);
    if (play.playCycleTimer >= 1.0f) play.playCycleTimer -= 1.0f;
    if (play.untimed) {
        play.timePlayed += dt;
    } else {
        const double before = play.timeLeft;
        play.timeLeft -= dt;
        // A soft tick as the clock passes a minute, half a minute and ten seconds left.
        for (double mark : TimeTickMarks) {
            if (before > mark && play.timeLeft <= mark) PlaySound(requests, SoundTimeTick);
        }
    }

    // Failure test. The update carries on: a fill later in this update may
    // still solve the puzzle, and a pause press may still open the menu.
    if ((!play.untimed && play.timeLeft <= 0) || play.mistakes >= MistakeLimit) {
        if (play.timeLeft <= 0) play.timeLeft = 0;
        EnterScene(u, SceneFailed);
        play.failTimer = 0;
        play.failBannerTimer = 0;
        PlaySound(requests, SoundFailed);
    }

    // The wheel scrolls a board larger than the screen; the cursor, one axis
    // after the other, sharing one repeat delay, takes the view with it.
    if (input.wheel != 0 && !DrawnAsBuiltIn(play)) ScrollView(play, input.wheel);
    input.wheel = 0;
    MoveCursor(play.board, input, dt, PlayGlide);
    FollowCursor(play);

    // Release: with both buttons up the next press starts afresh.
    if (!Held(input, InputConfirm) && !Held(input, InputCancel)) {
        play.board.dragMode = DragFill;
        play.inputHold = false;
    }

    // Marking, on the cell under the mouse when the mouse is used.
    MarkWithPointer(play.board, input, PlayBoardPlacement(play), [&u] { return MarkCell(u); });
    FollowCursor(play);

    // Undo and redo, while the puzzle is still being played.
    if (u.scene == ScenePlay) UndoRedo(u);

    // A hint, while the puzzle is still being played; the last one fades.
    AgeHint(play.hint, dt);
    if (u.scene == ScenePlay && TakePress(input, InputHint)) AskHint(play, requests);

    // Pause.
    if (TakePress(input, InputPause)) {
        EnterScene(u, ScenePause);
        play.pauseCursor = 0;
    }
}

uint32_t PlayRestMs(const PlayState& play) {
    if (play.introTimer < IntroLength) return 0;
    // The corner figure shows a new frame every eighth of a second.
    const double phase = std::fmod(static_cast<double>(play.playCycleTimer), FigureFrameSeconds);
    double next = phase > 0 ? FigureFrameSeconds - phase : 0;
    // The clock shows whole seconds.
    const double clock = play.untimed ? 1.0 - std::fmod(std::max(play.timePlayed, 0.0), 1.0)
                                      : std::fmod(std::max(play.timeLeft, 0.0), 1.0);
    if (play.untimed || play.timeLeft > 0) next = std::min(next, clock);
    if (play.hint.kind != HintNone) next = std::min(next, HintShowSeconds - play.hint.timer);
    return static_cast<uint32_t>(std::ceil(std::clamp(next, 0.0, 1.0) * 1000.0));
}

// A step of line logic shown on the board for a few seconds, and counted.
// The solution key (9) stays what it was: the whole picture.
void AskHint(PlayState& play, Requests& requests) {
    play.hint = FindHint(play);
    play.hints += 1;
    PlaySound(requests, play.hint.kind == HintFixes ? SoundCursor : SoundRefusal);
}

uint32_t PlayTimeMs(const PlayState& play) {
    if (play.untimed) return static_cast<uint32_t>(std::clamp(play.timePlayed, 0.0, 4.0e6) * 1000.0);
    const double played = std::clamp(TimeLimit - play.timeLeft, 0.0, TimeLimit);
    return static_cast<uint32_t>(played * 1000.0);
}

LossReason LossReasonOf(const PlayState& play) {
    if (play.timeLeft <= 0) return LossTimeUp;
    if (play.mistakes >= MistakeLimit) return LossMistakes;
    return LossNone;
}

bool RowFinished(const PlayState& play, int y) {
    const int n = std::clamp(play.board.width, 1, MaxSide);
    return LineFinished(
        n, [&](int i) { return play.board.marks[n - 1 - i][y]; }, [&](int k) { return play.rowClues[k][y]; });
}

bool ColumnFinished(const PlayState& play, int x) {
    const int n = std::clamp(play.board.height, 1, MaxSide);
    return LineFinished(
        n, [&](int i) { return play.board.marks[x][n - 1 - i]; }, [&](int k) { return play.columnClues[x][k]; });
}

bool DrawnAsBuiltIn(const PlayState& play) {
    // Built-in and user puzzles are always of the four square sizes.
    if (!play.untimed) return true;
    const int side = SideOf(SizeClassOf(play));
    return play.board.width == side && play.board.height == side;
}

PlayView PlayViewOf(const PlayState& play) {
    const int width = std::clamp(play.board.width, 1, MaxSide);
    const int height = std::clamp(play.board.height, 1, MaxSide);
    const int areaW = PlayViewArea.right - PlayViewArea.left;
    const int areaH = PlayViewArea.bottom - PlayViewArea.top;
    PlayView view;
    const int rowPlaces = std::clamp(play.rowClueCount, 1, MaxLineRuns);
    const int columnPlaces = std::clamp(play.columnClueCount, 1, MaxLineRuns);
    view.cell = std::clamp(std::min(areaW / (rowPlaces + width), areaH / (columnPlaces + height)), 10, CellPixels);
    // The clue places never take more than half the area: the nearest runs show.
    view.rowPlaces = std::min(rowPlaces, areaW / view.cell / 2);
    view.columnPlaces = std::min(columnPlaces, areaH / view.cell / 2);
    view.columns = std::min(width, areaW / view.cell - view.rowPlaces);
    view.rows = std::min(height, areaH / view.cell - view.columnPlaces);
    const int usedW = (view.rowPlaces + view.columns) * view.cell;
    const int usedH = (view.columnPlaces + view.rows) * view.cell;
    view.gridX = PlayViewArea.left + (areaW - usedW) / 2 + view.rowPlaces * view.cell;
    view.gridY = PlayViewArea.top + (areaH - usedH) / 2 + view.columnPlaces * view.cell;
    return view;
}

void FollowCursor(PlayState& play) {
    if (DrawnAsBuiltIn(play)) {
        play.viewX = 0;
        play.viewY = 0;
        return;
    }
    const PlayView view = PlayViewOf(play);
    play.viewX = FollowAxis(play.viewX, play.board.cursorX, view.columns, play.board.width);
    play.viewY = FollowAxis(play.viewY, play.board.cursorY, view.rows, play.board.height);
}

void ScrollView(PlayState& play, int notches) {
    const PlayView view = PlayViewOf(play);
    Board& board = play.board;
    const int step = -3 * notches;
    if (view.rows < board.height) {
        play.viewY = std::clamp(play.viewY + step, 0, board.height - view.rows);
    } else if (view.columns < board.width) {
        play.viewX = std::clamp(play.viewX + step, 0, board.width - view.columns);
    } else {
        return;
    }
    board.cursorX = std::clamp(board.cursorX, play.viewX, play.viewX + view.columns - 1);
    board.cursorY = std::clamp(board.cursorY, play.viewY, play.viewY + view.rows - 1);
    board.cursorXf = board.cursorX;
    board.cursorYf = board.cursorY;
}
