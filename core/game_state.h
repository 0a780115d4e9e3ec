// The game's state, plain data owned by main for the whole run, grouped by
// owner: the frame clock (the main loop), the settings kept between runs, the
// progress, the scene machine and the choice of puzzle, the input frame, the
// requests of the current update, and each scene's own state. It holds no
// platform object: those live in Platform (platform/platform.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/game_types.h"
#include "core/library_entry.h"
#include "core/input_frame.h"
#include "core/requests.h"

// --- The main loop's frame clock and pacing ---
struct FrameClock {
    uint32_t lastTick = 0;       // tick count (ms) read at the previous frame
    double dt = 0;               // seconds since the previous frame
    double blinkTimer = 0;       // seconds, 0 up to at most 1, then back to 0
    int32_t frameCount = 0;      // frames counted in the current one-second window
    double fpsTimer = 0;         // seconds accumulated in the current window
    int32_t fpsMeasured = 0;     // frames counted in the last completed window
    uint32_t sleepMs = 30;       // ms slept at the start of every frame, 5..50
};

// The game window's place and size on the desktop when it is neither
// maximised nor full screen, and whether it was maximised.
struct WindowPlacement {
    bool known = false;     // false before the first run ended: the platform chooses
    int32_t x = 0;          // desktop pixels of the window's top-left corner
    int32_t y = 0;
    int32_t width = 0;      // window pixels
    int32_t height = 0;
    bool maximised = false;
};

// --- What is kept between runs or set before start-up ---
struct Settings {
    int32_t fullscreenSetting = 0;  // 0 window, 1 full screen (window.dat); toggled by the title menu
    int32_t fullscreenActive = 0;   // the mode the window started in
    int32_t ButtonMap[3] = {0, 1, 2};  // controller buttons for confirm, cancel, pause
    // Kept in settings.txt (puzzle/settings_file.h).
    int32_t language = 0;          // Language of the texts
    int32_t musicVolume = 10;      // 0 silent .. 10 full
    int32_t effectsVolume = 10;    // 0 silent .. 10 full
    WindowPlacement placement;     // where the window was when the last run ended
    bool muted = false;            // M silenced every sound, for this run
    int32_t hintButton = 3;            // controller button for a hint (none while ButtonMap holds it)
    // The data folders (the defaults are the working directory's; the asset
    // folder itself belongs to the platform object).
    std::string settingsFolder = "game/";  // window.dat and progress.dat
    std::string puzzleFolder = "edit/";    // the user puzzle files 1.logic .. 20.logic
    std::string importedFolder = "imported/";  // the imported puzzles, a .non file each
    bool settingsInAssetFolder = true;     // settingsFolder is the asset folder, which the game never makes
    std::string assetSearch;               // the folders searched for the assets, for failure messages
};

// --- Which puzzles are cleared (categories 0 and 1 kept in progress.dat; the
//     user row from the files) ---
// What the player did best on one puzzle, whichever category it is in, keyed
// by the hash of its clues (puzzle/clue_hash.h).
struct PuzzleRecord {
    uint64_t clueHash = 0;
    uint32_t bestMs = 0;            // the fastest clear, in milliseconds of play
    uint32_t fewestMistakes = 0;    // the fewest mistakes in a clear
    bool clearedWithoutHints = false;
    bool clearedWithHints = false;
};

struct Progress {
    int32_t puzzleState[CategoryCount][PuzzlesPerCategory] = {};  // PuzzleProgress of each puzzle
    std::vector<PuzzleRecord> records;  // one per puzzle ever cleared, in the order of their first clear
    bool progressUnsaved = false;  // a clear is held here that progress.dat could not keep yet
};

// --- The unfinished puzzle kept in resume.dat ---
struct ResumeState {
    std::vector<uint8_t> snapshot;  // resume.dat as start-up found it, while it can be continued
    bool continuing = false;        // the puzzle being faded to is the snapshot's
    bool live = false;              // resume.dat holds the puzzle in play (written or continued this run)
    std::vector<uint8_t> written;   // the last bytes written, to skip writing the same again
    int32_t writes = 0;             // resume.dat writes this run
};

// --- The window and the devices as start-up found them ---
struct DeviceStatus {
    bool windowActive = false;       // true while the window has the focus
    bool controllerPresent = false;  // a controller was found at start-up
    bool fullscreenNow = false;      // the window is full screen now (read every frame)
};

// --- The scene machine and the choice of puzzle ---
struct SceneMachine {
    Scene scene = SceneTitle;        // the current scene: updated and drawn
    Scene nextScene = SceneTitle;    // the scene to switch to when the fade-out ends
    FadePhase fadePhase = FadeNone;  // FadeNone, FadeOut or FadeIn
    double fadeLevel = 255;          // opacity of faded elements, 0..255
    Category category = CategoryFirst;  // category being played: 0, 1 built-in, 2 user puzzles
    int32_t puzzleIndex = 0;         // puzzle in its category, row * 5 + column, 0..19
    std::string importedFile;        // CategoryImported: the kept .non file of the puzzle played
};

// --- The title menu and its pad configuration ---
struct TitleState {
    int32_t titleCursor = 0;             // TitleItem under the cursor, 0..5
    TitleStep titleStep = TitleStepMenu; // menu, pad capture 2..5, display-mode notice
    bool padCaptureLatch = false;        // a captured button (or the starting press) may still be held
    WriteFailure displayModeFailure = WriteDone;  // why window.dat could not keep the last switch
    bool noControllerNotice = false;     // the pad configuration was refused for want of a controller
    bool continueOffered = false;        // a puzzle left unfinished can be continued: the menu's first item
};

// --- The options screen ---
struct OptionsState {
    int32_t optionsCursor = 0;  // OptionsRow under the cursor, 0..4
};

// --- The category menu ---
struct CategoryMenuState {
    int32_t categoryCursor = 0;  // category under the cursor, 0..2, 3 the library when shown
    bool libraryShown = false;   // imported puzzles exist: the library is the fourth item
};

// --- The library of imported puzzles ---
struct LibraryState {
    std::vector<LibraryEntry> entries;  // the kept puzzles by title, read on entering the category screen
    int32_t libraryCursor = 0;          // the entry under the cursor, an index of entries
    bool chosenInLibrary = false;       // the imported puzzle in play came from the library: its end leads back
    int32_t libraryCleared = 0;         // entries with a record (a star), counted on entering the library
};

// One miniature of the puzzle grid: a puzzle of the category as it loads.
struct PuzzlePreview {
    int32_t sizeClass = 0;                     // 0..3
    int32_t width = 0;                         // the puzzle's own width and height, cells
    int32_t height = 0;
    uint64_t clueHash = 0;                     // ClueHash of the puzzle: its records' key
    uint8_t cells[GridSize][GridSize] = {};    // [x][y], 1 filled
};

// --- The puzzle grid ---
struct PuzzleSelectState {
    int32_t selectColumn = 0;    // puzzle-grid cursor column, 0..4
    int32_t selectRow = 0;       // puzzle-grid cursor row, 0..3
    PuzzlePreview previews[PuzzlesPerCategory] = {};  // every puzzle of the category, loaded on entry
    WriteFailure keepFailure = WriteDone;  // why progress.dat could not keep the last clear
};

// What a hint shows on the board: a line, and the cells of it that its clues
// fix and the player has not marked yet.
enum HintKind : int32_t {
    HintNone = 0,       // no hint shows
    HintFixes = 1,      // the line's clues fix the cells of cells
    HintWrongMark = 2,  // a mark in the line is wrong
    HintGuess = 3,      // no line fixes anything more: the rest needs a guess
};

enum HintCell : int8_t {
    HintCellNone = 0,
    HintCellFill = 1,   // the clues say filled
    HintCellCross = 2,  // the clues say empty
};

struct HintShown {
    HintKind kind = HintNone;
    bool column = false;              // the line is column index, else row index
    int32_t index = 0;
    int8_t cells[MaxSide] = {};       // HintCell of each cell of the line, from its start
    int32_t fixed = 0;                // cells of cells that are not HintCellNone
    int32_t run = 0;                  // the line's one run, when it has only one (0 else)
    int32_t length = 0;               // the line's length in cells
    double timer = 0;                 // seconds the hint has shown; it goes at HintShowSeconds
};

// --- Play, with its pause menu and its cleared and failed sequences ---
struct PlayState {
    // The loaded puzzle.
    int32_t sizeClass = 0;                        // 0..3: 5, 10, 15, 20 cells a side
    int32_t solution[MaxSide][MaxSide] = {};         // [x][y], 1 filled, 0 empty
    int32_t rowClues[MaxLineRuns][MaxSide] = {};     // [run][y], run 0 nearest the right end
    int32_t columnClues[MaxSide][MaxLineRuns] = {};  // [x][run], run 0 nearest the bottom
    int32_t rowClueCount = 0;                     // the most runs of any row: clue places drawn left of the board
    int32_t columnClueCount = 0;                  // the most runs of any column: places drawn above it
    int32_t titleGlyphs[TitleLength] = {};        // title as glyph codes, BlankGlyph padded
    int32_t setterIcon = 0;                       // icon shown with the puzzle, 0..14
    uint64_t clueHash = 0;                        // ClueHash of the puzzle: the key of its record
    std::string titleText;                        // an imported puzzle's title, UTF-8, shown at its clear
    // The player's board.
    Board board;
    // Play.
    double timeLeft = 0;          // seconds left; a fresh puzzle starts at 1800.9
    bool untimed = false;         // no time limit (an imported puzzle): the clock counts timePlayed up
    double timePlayed = 0;        // seconds played, counted for an untimed puzzle
    int32_t viewX = 0;            // a board larger than the screen: its first column in view
    int32_t viewY = 0;            // and its first row in view
    int32_t mistakes = 0;         // wrong fills in category 0
    float introTimer = 0;         // seconds since the puzzle started, stops at 5
    float playCycleTimer = 0;     // looping one-second animation clock, 0 <= t < 1
    bool inputHold = false;       // while set, confirm and cancel do nothing in play
    // Hints.
    int32_t hints = 0;            // hints asked for on this puzzle
    HintShown hint;               // the last hint, while it shows
    // Pause, cleared and failed.
    int32_t pauseCursor = 0;        // pause menu item, 0 resume, 1 back to the grid, 2 a hint
    double clearTimer = 0;          // seconds since the puzzle was solved
    double clearBannerTimer = 0;    // cleared banner clock, counts while below 0.25
    double failTimer = 0;           // seconds since the failure
    double failBannerTimer = 0;     // failure banner clock, counts while below 0.25
    bool clearNewBest = false;      // the clear beat the best time kept for the puzzle
    uint32_t clearMs = 0;           // the clear's time of play, milliseconds
};

// --- The puzzle editor ---
struct EditorState {
    bool editorEditing = false;    // false menu state, true working inside editorRow
    int32_t editorRow = 0;         // EditorRow of the menu, 0..4
    int32_t editorColumn = 0;      // horizontal choice of the current row
    int32_t pickerX = 0;           // picker cursor column
    int32_t pickerY = 0;           // picker cursor row
    bool editorEntryHold = false;  // set on entering a row, cleared once confirm is up
    int32_t editSlot = 0;          // slot the puzzle is saved to, 0..19
    PuzzleVerdict editorVerdict = VerdictNone;  // the picture's verdict at the last canvas close
    bool slotHeld[PuzzlesPerCategory] = {};  // the slot's file holds a puzzle (looked at on entry)
    bool replaceAsked = false;     // the question "replace the puzzle in this slot?" is shown
    int32_t replaceAnswer = 1;     // ReplaceAnswer under its cursor: 0 yes, 1 no
    WriteFailure saveFailure = WriteDone;  // why the last save was refused
    std::string saveFailurePath;           // the file that save was for
    int32_t openedSlot = -1;       // the slot the puzzle was opened from, -1 a new puzzle; a save there replaces
    bool openFailed = false;       // the last slot chosen to open could not be read
    // The last export of the puzzle as a .non file: shown at the foot until
    // the next save, open or export.
    bool exportShown = false;                // the line is shown
    WriteFailure exportFailure = WriteDone;  // why it was not written
    std::string exportPath;                  // the file written, or the one it was for
    // The puzzle being made.
    int32_t sizeClass = 0;                  // 0..3: 5, 10, 15, 20 cells a side
    int32_t titleGlyphs[TitleLength] = {};  // title as glyph codes, BlankGlyph padded
    int32_t setterIcon = 0;                 // the setter icon, 0..14
    Board board;                            // the canvas
};

// Puzzles that come and go as shared .non files: where they are kept and
// written, and the notice of an import of files dropped on the window.
struct PuzzleTransfer {
    std::string importFolder = "imported/";     // the imported puzzles, a .non each
    std::string documentsFolder = "documents/"; // the player's documents: the editor's exports go there
    bool dropBusy = false;          // files dropped on the window are being imported
    int32_t dropImported = 0;       // the last drop's tally: kept, already there, refused
    int32_t dropAlready = 0;
    int32_t dropRefused = 0;
    double dropNoticeLeft = 0;      // seconds the tally stays on screen
};

struct GameState {
    FrameClock clock;
    Settings settings;
    Progress progress;
    ResumeState resume;
    DeviceStatus devices;
    SceneMachine machine;
    InputFrame input;
    Requests requests;
    TitleState title;
    OptionsState options;
    CategoryMenuState categoryMenu;
    LibraryState library;
    PuzzleSelectState select;
    PlayState play;
    EditorState editor;
    PuzzleTransfer transfer;
};
