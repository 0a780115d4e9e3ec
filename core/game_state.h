// The one record of all game state, plain data owned by main for the whole run,
// with the enumerations and constants that every subsystem shares. Each group of
// fields belongs to one subsystem; the others read it by name. It holds no
// platform object: those live in Platform (platform/platform.h).
#pragma once

#include <cstdint>
#include <string>

// Scenes: the game is always in exactly one of them.
enum Scene : int32_t {
    SceneTitle = 0,
    SceneCategory = 1,
    ScenePuzzleSelect = 2,
    ScenePlay = 3,
    SceneEditor = 4,
    ScenePause = 5,
    SceneCleared = 6,
    SceneFailed = 7,
};
constexpr int SceneCount = 8;

// Fade phases of the scene machine.
enum FadePhase : int32_t {
    FadeNone = 0,
    FadeOut = 1,
    FadeIn = 2,
};

// Cell marks of the player's grid (and the editor's canvas).
enum Mark : int32_t {
    MarkEmpty = 0,
    MarkFilled = 1,
    MarkCrossed = 2,
};

// What a held confirm or cancel does to the further cells it passes over.
enum DragMode : int32_t {
    DragFill = 0,
    DragCross = 1,
    DragErase = 2,
};

// Sound numbers: the index of each sound's segment.
enum SoundNumber : int {
    SoundTitleSong = 0,
    SoundPlaySong = 1,
    SoundCursor = 2,
    SoundDecision = 3,
    SoundFill = 4,
    SoundCross = 5,
    SoundErase = 6,
    SoundSolved = 7,
    SoundRefusal = 8,
    SoundFailed = 9,
};
constexpr int SoundCount = 10;

// Steps of the title menu: the menu itself, the pad configuration's capture of
// the confirm, cancel and pause buttons and its closing press, and the notice
// shown after the display mode was switched.
enum TitleStep : int32_t {
    TitleStepMenu = 0,
    TitleStepCaptureConfirm = 2,
    TitleStepCaptureCancel = 3,
    TitleStepCapturePause = 4,
    TitleStepCaptureEnd = 5,  // all three taken; the next press ends the capture
    TitleStepNotice = 9,
};

// The items of the title menu, top to bottom (titleCursor).
enum TitleItem : int32_t {
    TitleItemStart = 0,
    TitleItemEditor = 1,
    TitleItemPadConfiguration = 2,
    TitleItemDisplayMode = 3,
    TitleItemQuit = 4,
};
constexpr int TitleItemCount = 5;

// The editor's menu rows, top to bottom.
enum EditorRow : int32_t {
    EditorRowCanvas = 0,
    EditorRowTitle = 1,
    EditorRowIcon = 2,
    EditorRowSlot = 3,
    EditorRowLeave = 4,
};
constexpr int EditorRowCount = 5;

// The editor's verdict on the picture, from the check made when the canvas is
// closed; VerdictNone until the first check.
enum PuzzleVerdict : int32_t {
    VerdictNone = 0,
    VerdictLineSolvable = 1,     // line logic alone fixes every cell: one answer
    VerdictNeedsGuessing = 2,    // line logic stalls; the search found no second answer
    VerdictSeveralAnswers = 3,   // the search found a second answer
    VerdictSearchBoundHit = 4,   // line logic stalls; the search stopped at its bound, neither proved
};

// True while the pad configuration is capturing buttons (steps 2 to 5).
constexpr bool IsPadCaptureStep(int step) { return step >= TitleStepCaptureConfirm && step <= TitleStepCaptureEnd; }

// The categories: two built in, and the user puzzles the editor saves.
enum Category : int32_t {
    CategoryFirst = 0,   // mistakes are shown at once; the third loses
    CategorySecond = 1,  // fills are never compared while playing
    CategoryUser = 2,    // the puzzles of edit/1.logic .. edit/20.logic
};

// What puzzleState records for one puzzle.
enum PuzzleProgress : int32_t {
    ProgressOpen = 0,
    ProgressCleared = 1,
    ProgressFileMissing = 2,  // user puzzles only: no readable file at the last scan
};

constexpr int GridSize = 20;        // every grid is 20 by 20, indexed [x][y]
constexpr int MaxRuns = 10;         // clue entries per line
constexpr int TitleLength = 10;     // glyph codes per title
constexpr int BlankGlyph = 22;      // the blank glyph of the glyph strip
constexpr int GlyphCount = 224;     // codes 0..223 of the glyph strip
constexpr int MistakeLimit = 3;     // the third mistake loses the game
constexpr int CategoryCount = 3;    // two built-in categories and the user puzzles
constexpr int PuzzlesPerCategory = 20;
constexpr int PuzzleStateWidth = 25;  // entries 20..24 of each row are never used
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int SizeClassCount = 4;   // puzzles are 5, 10, 15 or 20 cells a side

// Cells a side of a puzzle of size class sizeClass (0..3).
constexpr int SideOf(int sizeClass) { return 5 * (sizeClass + 1); }

// What the rules ask of the platform during an update, carried out in order by
// the application right after it (RunPlatformRequests).
enum PlatformRequestKind : int32_t {
    RequestPlaySound = 0,     // PlaySegment(sound)
    RequestStopAllSound = 1,  // StopAllSound
    RequestCloseWindow = 2,   // the close request, as the close box sends it
};

struct PlatformRequest {
    int32_t kind = RequestPlaySound;  // PlatformRequestKind
    int32_t sound = 0;                // the sound number of RequestPlaySound
};

// A frame asks for a handful at most (the pad configuration's capture, three
// sounds, is the most); the bound only keeps the record a plain array.
constexpr int MaxPlatformRequests = 32;

// The logical inputs, as bits of GameState::pendingInputs.
enum InputBit : uint32_t {
    InputLeft = 1u << 0,
    InputRight = 1u << 1,
    InputUp = 1u << 2,
    InputDown = 1u << 3,
    InputConfirm = 1u << 4,
    InputCancel = 1u << 5,
    InputPause = 1u << 6,
    InputUndo = 1u << 7,
    InputRedo = 1u << 8,
    InputMouseLeft = 1u << 9,
    InputMouseRight = 1u << 10,
};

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
// A stroke changes each cell at most once, so 400 changes at most.
constexpr int HistoryStrokes = 64;
constexpr int HistoryChanges = 4096;

// One miniature of the puzzle grid: a puzzle of the category as it loads.
struct PuzzlePreview {
    int32_t sizeClass = 0;                     // 0..3
    uint8_t cells[GridSize][GridSize] = {};    // [x][y], 1 filled
};

struct GameState {
    // --- Frame clock and pacing (main loop) ---
    uint32_t lastTick = 0;       // tick count (ms) read at the previous frame
    double dt = 0;               // seconds since the previous frame
    double blinkTimer = 0;       // seconds, 0 up to at most 1, then back to 0
    int32_t frameCount = 0;      // frames counted in the current one-second window
    double fpsTimer = 0;         // seconds accumulated in the current window
    int32_t fpsMeasured = 0;     // frames counted in the last completed window
    uint32_t sleepMs = 30;       // ms slept at the start of every frame, 5..50

    // --- Display mode (kept in window.dat of settingsFolder) ---
    int32_t fullscreenSetting = 0;  // 0 window, 1 full screen; toggled by the title menu
    int32_t fullscreenActive = 0;   // the mode in effect for this run; never changes

    // --- Scene machine ---
    int32_t scene = SceneTitle;      // the current scene: updated and drawn
    int32_t nextScene = SceneTitle;  // the scene to switch to when the fade-out ends
    int32_t fadePhase = FadeNone;    // FadeNone, FadeOut or FadeIn
    double fadeLevel = 255;          // opacity of faded elements, 0..255

    // --- Shared choice ---
    int32_t category = CategoryFirst;  // Category being played: 0, 1 built-in, 2 user puzzles
    int32_t puzzleIndex = 0;  // puzzle in its category, row * 5 + column, 0..19

    // --- Loaded puzzle ---
    int32_t sizeClass = 0;                        // 0..3: 5, 10, 15, 20 cells a side
    int32_t solution[GridSize][GridSize] = {};    // [x][y], 1 filled, 0 empty
    int32_t marks[GridSize][GridSize] = {};       // [x][y], MarkEmpty/MarkFilled/MarkCrossed
    int32_t rowClues[MaxRuns][GridSize] = {};     // [run][y], run 0 nearest the right end
    int32_t columnClues[GridSize][MaxRuns] = {};  // [x][run], run 0 nearest the bottom
    int32_t titleGlyphs[TitleLength] = {};        // title as glyph codes, BlankGlyph padded
    int32_t setterIcon = 0;                       // icon shown with the puzzle, 0..14

    // --- Progress (categories 0 and 1 kept in progress.dat; the user row from the files) ---
    int32_t puzzleState[CategoryCount][PuzzleStateWidth] = {};  // PuzzleProgress of each puzzle

    // --- Puzzle-grid miniatures (loaded when the grid is entered) ---
    PuzzlePreview previews[PuzzlesPerCategory] = {};  // every puzzle of category, by index

    // --- Play ---
    double timeLeft = 0;          // seconds left; a fresh puzzle starts at 1800.9
    int32_t mistakes = 0;         // wrong fills in category 0
    float introTimer = 0;         // seconds since the puzzle started, stops at 5
    float playCycleTimer = 0;     // looping one-second animation clock, 0 <= t < 1
    int32_t cursorX = 0;          // cursor cell column
    int32_t cursorY = 0;          // cursor cell row
    double cursorXf = 0;          // smooth cursor column, cells
    double cursorYf = 0;          // smooth cursor row, cells
    double repeatDelay = 0;       // seconds before a held direction glides; shared by both axes
    int32_t dragMode = DragFill;  // what a held confirm or cancel does further on
    bool inputHold = false;       // while set, confirm and cancel do nothing in play

    // --- Mouse strokes on the play board and the editor canvas ---
    int32_t strokeX = 0;                 // the cell where the held button went down
    int32_t strokeY = 0;
    int32_t strokeLine = StrokeLineNone;  // StrokeLine: the line the stroke keeps to
    bool mouseStroke = false;            // the held confirm or cancel is a mouse button

    // --- Undo history (play board and editor canvas), cleared on every load ---
    MarkChange historyChanges[HistoryChanges] = {};  // every change of the kept strokes, oldest first
    int32_t historyStrokeEnd[HistoryStrokes] = {};  // end of each stroke's changes in historyChanges
    int32_t historyStrokeCount = 0;                  // strokes kept
    int32_t historyDone = 0;                         // strokes applied; the rest can be redone
    bool strokeOpen = false;                         // the current press has started a stroke

    // --- Pause, cleared and failed sequences ---
    int32_t pauseCursor = 0;        // pause menu item, 0 resume, 1 back to the grid
    double clearTimer = 0;          // seconds since the puzzle was solved
    double clearBannerTimer = 0;    // cleared banner clock, counts while below 0.25
    double failTimer = 0;           // seconds since the failure
    double failBannerTimer = 0;     // failure banner clock, counts while below 0.25

    // --- Title menu ---
    int32_t titleCursor = 0;  // item under the cursor, 0..4
    int32_t titleStep = TitleStepMenu;  // TitleStep: menu, pad capture 2..5, display-mode notice

    // --- Category and puzzle selection ---
    int32_t categoryCursor = 0;  // category under the cursor, 0..2
    int32_t selectColumn = 0;    // puzzle-grid cursor column, 0..4
    int32_t selectRow = 0;       // puzzle-grid cursor row, 0..3

    // --- Pad configuration ---
    bool padCaptureLatch = false;  // a captured button (or the starting press) may still be held

    // --- Editor ---
    bool editorEditing = false;    // false menu state, true working inside editorRow
    int32_t editorRow = 0;         // menu row, 0..4
    int32_t editorColumn = 0;      // horizontal choice of the current row
    int32_t pickerX = 0;           // picker cursor column
    int32_t pickerY = 0;           // picker cursor row
    bool editorEntryHold = false;  // set on entering a row, cleared once confirm is up
    int32_t editSlot = 0;          // slot the puzzle is saved to, 0..19
    int32_t editorVerdict = VerdictNone;  // PuzzleVerdict of the picture at the last canvas close

    // --- Data folders (set before start-up; the defaults are the working directory's;
    //     the asset folder itself belongs to the platform object) ---
    std::string settingsFolder = "game/";  // window.dat and progress.dat
    std::string puzzleFolder = "edit/";    // the user puzzle files 1.logic .. 20.logic
    bool settingsInAssetFolder = true;     // settingsFolder is the asset folder, which the game never makes
    std::string assetSearch;               // the folders searched for the assets, for failure messages

    // --- Window ---
    bool windowActive = false;  // true while the window has the focus

    // --- Input devices ---
    bool controllerPresent = false;  // a controller was found at start-up

    // --- Requests to the platform from the current update ---
    PlatformRequest requests[MaxPlatformRequests] = {};  // in the order asked
    int32_t requestCount = 0;                             // entries of requests in use

    // --- Input state (filled by ReadInput once per frame) ---
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool confirm = false;
    bool cancel = false;
    bool pause = false;
    bool leftLatch = false;     // set by the update that acts on a press,
    bool rightLatch = false;    // cleared by the sampling on release
    bool upLatch = false;
    bool downLatch = false;
    bool confirmLatch = false;
    bool cancelLatch = false;
    bool pauseLatch = false;
    bool showSolution = false;                // the 9 key: draw the solution miniature
    bool undo = false;          // Ctrl+Z or U
    bool redo = false;          // Ctrl+Y, Ctrl+Shift+Z or R
    bool undoLatch = false;
    bool redoLatch = false;
    uint32_t pendingInputs = 0;  // InputBit: tapped inputs no scene update has seen yet
    uint32_t deviceInputs = 0;   // InputBit: held by keys or controller at the last sample
    uint32_t tapOnlyInputs = 0;  // InputBit: held at the last sample only because of a tap

    // --- Mouse (filled by ReadInput) ---
    bool pointerInside = false;  // the pointer stands over the picture
    int32_t pointerX = 0;        // picture pixels
    int32_t pointerY = 0;
    bool pointerMoved = false;   // moved since the last scene update saw it
    bool mouseLeft = false;      // buttons held (or tapped, until an update saw them)
    bool mouseRight = false;
    bool mouseConfirm = false;   // the held left button counts as confirm
    bool mouseCancel = false;    // the held right button counts as cancel
    bool pointerShown = false;   // the system pointer is shown: the mouse is in use
    int32_t ButtonMap[3] = {0, 1, 2};         // controller buttons for confirm, cancel, pause
};
