// The game's words in every language. Each text the player reads has a name
// here and a translation in every PO file of po/; the table behind TextOf is
// made from those files at build time (tools/texts/make_texts.cpp), which fails
// when a file leaves a text out. The names stand in the order of po/tesseram.pot.
#pragma once

#include <cstdint>

#include "core/game_types.h"

enum TextId : int32_t {
    // The options screen.
    TextOptionsLanguage,
    TextOptionsMusic,
    TextOptionsEffects,
    TextOptionsFullScreen,
    TextOptionsBack,
    TextOptionsLanguageHelp,
    TextOptionsMusicHelp,
    TextOptionsEffectsHelp,
    TextOptionsFullScreenHelp,
    TextOptionsBackHelp,
    TextOptionsLanguageName,  // the language by its own name
    TextOn,
    TextOff,
    // The title screen.
    TextTitleStartHelp,
    TextTitleEditorHelp,
    TextTitlePadHelp,
    TextTitleDisplayModeHelp,
    TextTitleOptionsHelp,
    TextTitleQuitHelp,
    TextTitleContinue,
    TextTitleContinueHelp,
    TextTitleWindowModeNotice,
    TextTitleFullScreenNotice,
    TextTitleNextStartNotice,
    TextTitleModeNotKept,
    TextTitleNoController,
    TextFanGameNote,
    // The category screen.
    TextCategoryFirstSetter,
    TextCategorySecondSetter,
    TextCategoryUserSetter,
    TextMistakesShown,
    TextMistakesHidden,
    // The puzzle grid.
    TextClearNotKept,
    TextBestTime,
    TextNoBestTime,
    // Why a write failed.
    TextWriteProtected,
    TextWriteReadOnly,
    TextWriteNoSpace,
    TextWriteNoFolder,
    TextWriteFailed,
    // Brackets around an aside, such as the reason of a failure.
    TextOpenAside,
    TextCloseAside,
    // The editor.
    TextEditorReplaceQuestion,  // %d: the slot
    TextEditorReplaceConfirm,
    TextYes,
    TextNo,
    TextEditorSaveRefused,  // followed by the reason
    TextEditorOpenSlot,
    TextEditorOpenFailed,  // %d: the slot
    TextEditorExport,
    TextEditorExported,        // followed by the file
    TextEditorExportRefused,   // followed by the reason
    // Files dropped on the window.
    TextDropImporting,
    TextDropTally,  // %d: imported, %d: already there, %d: refused
    // Play: the hint in the corner, the cleared screen's notes, the pause menu.
    TextHintRow,     // %d: the row
    TextHintColumn,  // %d: the column
    TextHintRun,     // %d: the cells of the line, %d: the run
    TextHintMiddle,  // %d: the cells the run fills
    TextHintClues,
    TextHintFixed,  // %d: the cells settled
    TextHintWrong,
    TextHintGuessFirst,
    TextHintGuessSecond,
    TextNewBest,    // %s: the time
    TextHintCount,  // %d: the hints taken
    TextPauseHint,
    // The window's caption.
    TextWindowCaption,
    // The built-in puzzles' titles: the first category's twenty in the order
    // of its grid, then the second's.
    TextPuzzleTitleFirst01,
    TextPuzzleTitleFirst02,
    TextPuzzleTitleFirst03,
    TextPuzzleTitleFirst04,
    TextPuzzleTitleFirst05,
    TextPuzzleTitleFirst06,
    TextPuzzleTitleFirst07,
    TextPuzzleTitleFirst08,
    TextPuzzleTitleFirst09,
    TextPuzzleTitleFirst10,
    TextPuzzleTitleFirst11,
    TextPuzzleTitleFirst12,
    TextPuzzleTitleFirst13,
    TextPuzzleTitleFirst14,
    TextPuzzleTitleFirst15,
    TextPuzzleTitleFirst16,
    TextPuzzleTitleFirst17,
    TextPuzzleTitleFirst18,
    TextPuzzleTitleFirst19,
    TextPuzzleTitleFirst20,
    TextPuzzleTitleSecond01,
    TextPuzzleTitleSecond02,
    TextPuzzleTitleSecond03,
    TextPuzzleTitleSecond04,
    TextPuzzleTitleSecond05,
    TextPuzzleTitleSecond06,
    TextPuzzleTitleSecond07,
    TextPuzzleTitleSecond08,
    TextPuzzleTitleSecond09,
    TextPuzzleTitleSecond10,
    TextPuzzleTitleSecond11,
    TextPuzzleTitleSecond12,
    TextPuzzleTitleSecond13,
    TextPuzzleTitleSecond14,
    TextPuzzleTitleSecond15,
    TextPuzzleTitleSecond16,
    TextPuzzleTitleSecond17,
    TextPuzzleTitleSecond18,
    TextPuzzleTitleSecond19,
    TextPuzzleTitleSecond20,
    // The box of a failed start-up.
    TextStartupFailureCaption,
    TextStartupWindow,
    TextStartupGraphics,
    TextStartupInput,
    TextStartupMusic,
    TextStartupApology,
    TextStartupFailedFile,
    TextStartupFoldersSearched,
    TextStartupCause,
    // The words painted into the sprite atlas, one strip per language (tools/atlas/).
    TextPaintedTitleStart,
    TextPaintedTitleEditor,
    TextPaintedTitlePad,
    TextPaintedTitleDisplayMode,
    TextPaintedTitleOptions,
    TextPaintedTitleQuit,
    TextPaintedCategoryFirst,
    TextPaintedCategorySecond,
    TextPaintedCategoryUser,
    TextPaintedSelectHeading,
    TextPaintedCardMissing,
    TextPaintedPadConfirm,
    TextPaintedPadCancel,
    TextPaintedPadPause,
    TextPaintedIntroPuzzle,
    TextPaintedIntroStart,
    TextPaintedCleared,
    TextPaintedTimeUp,
    TextPaintedThreeMistakes,
    TextPaintedSetterCaption,
    TextPaintedTimeCaption,
    TextPaintedCheer,
    TextPaintedPauseHeading,
    TextPaintedPauseResume,
    TextPaintedPauseBack,
    TextPaintedEditorHeading,
    TextPaintedEditorSize,
    TextPaintedEditorTitle,
    TextPaintedEditorSetter,
    TextPaintedEditorSlot,
    TextPaintedEditorSlotNote,
    TextPaintedEditorLeave,
    TextPaintedEditorLeaveNote,
    TextPaintedEditorSaveAndLeave,
    TextPaintedEditorLeaveUnsaved,
    TextPaintedEditorSaveNote,
    TextPaintedEditorUnsavedNote,
    TextPaintedVerdictLogic,
    TextPaintedVerdictGuessing,
    TextPaintedVerdictSeveral,
    TextPaintedCheerBubbleFirst,
    TextPaintedCheerBubbleSecond,
    // The desktop entry and the software centres' entry: read by the build (msgfmt), not the game.
    TextPackagingName,
    TextPackagingGenericName,
    TextPackagingSummary,
    TextPackagingKeywords,
    // The library of imported puzzles.
    TextCategoryLibrary,
    TextCategoryLibrarySetter,
    TextLibraryPage,
    TextLibraryPrevious,
    TextLibraryNext,
    TextLibraryUntitled,
    TextVerdictLineSolvable,
    TextVerdictNeedsGuessing,
    TextVerdictSeveralAnswers,
    TextCount
};

// A text in a language; a language out of range gives the first (Japanese).
const char* TextOf(int language, TextId id);

// The title of built-in puzzle index of a category with built-in puzzles.
inline TextId PuzzleTitleText(Category category, int index) {
    const int first = category == CategorySecond ? TextPuzzleTitleSecond01 : TextPuzzleTitleFirst01;
    return static_cast<TextId>(first + (index >= 0 && index < PuzzlesPerCategory ? index : 0));
}

// The language's code, the name of its PO file ("ja", "en").
const char* TextLanguageCode(int language);
