// The enumerations and constants that every part of the game shares: scenes,
// fades, marks, sounds, the menus' items, categories and the sizes of things.
#pragma once

#include <cstdint>

#include "generated/languages.h"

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
    SceneOptions = 8,
    SceneLibrary = 9,
};
constexpr int SceneCount = 10;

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
    SoundTimeTick = 10,  // a minute, half a minute and ten seconds left
};
constexpr int SoundCount = 11;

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
    TitleItemOptions = 4,
    TitleItemQuit = 5,
    TitleItemContinue = 9,  // shown above the others only when a puzzle was left unfinished
};
constexpr int TitleItemCount = 6;

// The options screen's rows, top to bottom.
enum OptionsRow : int32_t {
    OptionsRowLanguage = 0,
    OptionsRowMusic = 1,
    OptionsRowEffects = 2,
    OptionsRowFullScreen = 3,
    OptionsRowBack = 4,
};
constexpr int OptionsRowCount = 5;

// The editor's menu rows, top to bottom.
enum EditorRow : int32_t {
    EditorRowCanvas = 0,
    EditorRowTitle = 1,
    EditorRowIcon = 2,
    EditorRowSlot = 3,
    EditorRowLeave = 4,
};
constexpr int EditorRowCount = 5;

// The answers to the editor's question before a save replaces a puzzle.
enum ReplaceAnswer : int32_t {
    ReplaceYes = 0,
    ReplaceNo = 1,
};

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
    CategoryImported = 3,  // a puzzle imported from a shared file: untimed, mistakes not pointed out
};

// What puzzleState records for one puzzle.
enum PuzzleProgress : int32_t {
    ProgressOpen = 0,
    ProgressCleared = 1,
    ProgressFileMissing = 2,  // user puzzles only: no readable file at the last scan
};

// Why a file the game keeps could not be written: the player is told which.
enum WriteFailure : int32_t {
    WriteDone = 0,         // written: no failure
    WriteProtected = 1,    // the file is protected: its mode lets nobody write it, or it is another's
    WriteReadOnly = 2,     // its folder or its file system may not be written
    WriteNoSpace = 3,      // the disk, or the player's quota, is full
    WriteNoFolder = 4,     // its folder is missing and cannot be made (no home, a file in the way)
    WriteSlotHeld = 5,     // a user puzzle slot holds a puzzle, and replacing it was not asked for
    WriteFailed = 6,       // any other failure of the file system
};

// The languages of the texts, in the order the options screen offers them: a
// language per PO file of po/, Japanese and English first (the settings file
// and the replays name them), then the others by their codes. LanguageCount
// is written by the build from the PO files found.
enum Language : int32_t {
    LanguageJapanese = 0,
    LanguageEnglish = 1,
};

constexpr int GridSize = 20;        // the built-in and user puzzles are at most 20 by 20, indexed [x][y]
constexpr int MaxSide = 99;         // a board is at most 99 cells wide and 99 high
constexpr int MaxRuns = 10;         // clue entries per line of a built-in or user puzzle
constexpr int MaxLineRuns = (MaxSide + 1) / 2;  // a line of 99 cells holds at most 50 runs
constexpr int TitleLength = 10;     // glyph codes per title
constexpr int BlankGlyph = 22;      // the blank glyph of the glyph strip
constexpr int GlyphCount = 224;     // codes 0..223 of the glyph strip
constexpr int MistakeLimit = 3;     // the third mistake loses the game
constexpr int CategoryCount = 3;    // two built-in categories and the user puzzles (imported ones are kept apart)
constexpr int PuzzlesPerCategory = 20;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int SizeClassCount = 4;   // puzzles are 5, 10, 15 or 20 cells a side

// Cells a side of a puzzle of size class sizeClass (0..3).
constexpr int SideOf(int sizeClass) { return 5 * (sizeClass + 1); }

