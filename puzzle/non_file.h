// The .non text format that puzzle collections share, and .nonpack bundles of
// such puzzles split by a line of "====": the one reader, which gives every
// puzzle of a file or a named refusal (the line and the cause), and the writer.
// A .non file gives a width and a height, a block of row clues and a block of
// column clues (runs separated by commas), and may give a goal (the answer,
// one 0 or 1 a cell in reading order), a title, the maker (`by`), a copyright,
// a license and a catalogue entry. Keys come in any order, blank lines go
// anywhere, lines with an unknown key are ignored, strings may be quoted and
// hold HTML escapes. Only puzzles of one colour are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/puzzle.h"

// No file of puzzles the game reads is longer.
constexpr size_t MaxNonFileBytes = 1 << 20;

// Why a puzzle, or a whole file, is refused.
enum class NonFault : uint8_t {
    None,              // read
    Unreadable,        // the file cannot be read (missing, a folder, no permission...)
    TooBig,            // the file is over MaxNonFileBytes
    NotText,           // a NUL byte or bytes that are not UTF-8
    NoSize,            // no width or no height, or one that is not a number
    SizeOutOfRange,    // a width or height under 1 or over MaxSide
    BadClue,           // a clue line that is not runs separated by commas
    TooFewClueLines,   // fewer row clues than the height, or column clues than the width
    TooManyClueLines,  // more of them
    ClueTooLong,       // a clue whose runs and gaps do not fit its line
    CellCountsDiffer,  // the rows fill a different number of cells than the columns
    Colours,           // the puzzle uses two or more colours
    BadGoal,           // a goal that is not one 0 or 1 per cell
    GoalMismatch,      // a goal whose clues are not the puzzle's
    NoAnswer,          // the clues fit no picture at all
    AnswerNotFound,    // the search for an answer stopped at its bound
};

// The cause in a few words: "a clue does not fit its line".
const char* NonFaultText(NonFault fault);

struct NonRefusal {
    NonFault fault = NonFault::None;
    int line = 0;        // 1-based line of the file where the fault lies; 0 for the whole file
    std::string detail;  // what exactly, e.g. "row 3: 5,6 needs 12 cells, the row has 10"
};

// "line 12: a clue does not fit its line (row 3: ...)", or without the line
// for the whole file.
std::string NonRefusalText(const NonRefusal& refusal);

// A puzzle as a .non file gives it. The texts are UTF-8 with the escapes
// decoded and no control characters; empty when the file gives none.
struct NonPuzzle {
    Puzzle puzzle;          // width, height and clues; the picture is the goal when there is one
    bool hasGoal = false;   // else the picture is blank, and the answer is to be found
    std::string title;
    std::string by;
    std::string copyright;
    std::string license;
    std::string catalogue;
    int line = 1;           // the line of its file where the puzzle starts
};

// One puzzle of a file, read or refused.
struct NonEntry {
    NonPuzzle puzzle;       // meaningful when refusal.fault is None
    NonRefusal refusal;
    bool Read() const { return refusal.fault == NonFault::None; }
};

// Reads every puzzle of a .non text or a .nonpack bundle (a text without a
// "====" line is one puzzle). A text that is not UTF-8 gives one refused entry.
std::vector<NonEntry> ParseNonText(const uint8_t* bytes, size_t size);

// Reads the file at path through ReadFileBytes (at most MaxNonFileBytes) and
// parses it; a file that cannot be read gives one refused entry, its line 0.
std::vector<NonEntry> ReadNonFile(const std::string& path);

// The puzzle as a .non text: its strings (when set), width, height, rows,
// columns and, when it has one, the goal line from its picture. ParseNonText
// gives it back.
std::string EncodeNon(const NonPuzzle& puzzle);
