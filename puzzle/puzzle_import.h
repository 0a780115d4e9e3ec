// Importing shared puzzles: every puzzle of the named .non and .nonpack files,
// and of such files in the named folders, given an answer when its file has
// none, judged, and kept as a .non file of its own in the import folder, named
// by its clue hash, so the game never depends on where it came from and a
// puzzle imported twice is found already there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "puzzle/file_replace.h"
#include "puzzle/non_file.h"

enum class ImportResult : uint8_t {
    Imported,      // kept in the import folder
    AlreadyThere,  // a puzzle with the same clues was kept before
    Refused,       // the file or the puzzle is refused: refusal says why
    NotSaved,      // a good puzzle that could not be written: write says why
};

// What became of one puzzle (or of a whole file that gave none).
struct ImportLine {
    std::string source;          // the file, with ", puzzle N" in a bundle of several
    ImportResult result = ImportResult::Refused;
    NonRefusal refusal;          // when refused
    WriteOutcome write;          // when not saved
    NonPuzzle puzzle;            // when kept or there already: with its answer as the picture
    PuzzleVerdict verdict = VerdictNone;
    std::string keptPath;        // the file in the import folder
};

// The name of the kept file of a puzzle with this clue hash: 16 hex digits
// and ".non".
std::string ImportedPuzzleName(uint64_t clueHash);

// Gives a puzzle read without a goal its answer (FindClueAnswer), then the
// verdict on it. A refusal (NoAnswer, AnswerNotFound) when it has none or none
// was found; else fault None, and verdict is set.
NonRefusal SettleImportedPuzzle(NonPuzzle& puzzle, PuzzleVerdict& verdict);

// The files an import of paths reads: each path that is a folder gives its
// .non and .nonpack files, its subfolders' too (in name order, links to
// folders not followed); any other path is read as it is.
std::vector<std::string> PuzzleFilesOf(const std::vector<std::string>& paths, std::vector<std::string>& emptyFolders);

// Imports every puzzle of paths into importFolder (made when missing), the
// kept files written whole in batches (WriteNewFiles: one flush of the disk a
// batch). A folder that holds no puzzle file gives a refused line of its own.
// The puzzles kept are added to the library's index (AddToLibraryIndex).
std::vector<ImportLine> ImportPuzzleFiles(const std::vector<std::string>& paths, const std::string& importFolder);

// The first puzzle of a kept file of the import folder, to be played: false
// when the file cannot be read, holds no puzzle or one without an answer. The
// puzzle comes with its answer as its picture and CategoryImported.
bool LoadImportedPuzzle(const std::string& path, NonPuzzle& out);

// The line printed for it: "imported: FILE: "Title", 30 by 35, line-solvable",
// "already there: ...", "refused: FILE: line 3: no size (no width)", "not
// saved: ...".
std::string ImportLineText(const ImportLine& line);

// The verdict in the words of the editor's badges: "line-solvable", ...
const char* VerdictWords(PuzzleVerdict verdict);
