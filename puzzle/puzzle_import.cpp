// Import: the files found, each puzzle read, settled and kept by its hash.
#include "puzzle/puzzle_import.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "puzzle/clue_answer.h"
#include "puzzle/clue_hash.h"
#include "puzzle/file_batch_write.h"
#include "puzzle/imported_library.h"
#include "puzzle/puzzle_verdict.h"

namespace {

constexpr size_t ImportBatchFiles = 256;  // kept files written and flushed together

// Only ASCII letters are lowered, so ".NON" and ".NonPack" match as well.
bool IsPuzzleFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".non" || extension == ".nonpack";
}

// An empty folder stays empty, so kept paths are then the bare file names.
std::string FolderPath(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

// Sixteen lowercase hex digits, zero-padded: hash 0x1f gives "000000000000001f.non". Puzzles with
// the same clue hash get the same name, which is how duplicates are found.
std::string ImportedPuzzleName(uint64_t clueHash) {
    char name[32];
    std::snprintf(name, sizeof name, "%016" PRIx64 ".non", clueHash);
    return name;
}

// Only the first entry of the file is used. A missing or refused entry, or a goal-less puzzle
// whose answer search is not Found, gives false and leaves out untouched.
bool LoadImportedPuzzle(const std::string& path, NonPuzzle& out) {
    std::vector<NonEntry> entries = ReadNonFile(path);
    if (entries.empty() || !entries.front().Read()) return false;
    NonPuzzle& puzzle = entries.front().puzzle;
    // The game keeps the goal; a file changed by hand may have lost it.
    if (!puzzle.hasGoal && FindClueAnswer(puzzle.puzzle) != AnswerSearch::Found) return false;
    puzzle.hasGoal = true;
    puzzle.puzzle.category = CategoryImported;
    out = std::move(puzzle);
    return true;
}

// Returns a refusal with fault None when the puzzle is kept. The verdict is judged only once the
// puzzle counts as having a goal; a refused puzzle leaves verdict as it was.
NonRefusal SettleImportedPuzzle(NonPuzzle& puzzle, PuzzleVerdict& verdict) {
    if (!puzzle.hasGoal) {
        switch (FindClueAnswer(puzzle.puzzle)) {
        case AnswerSearch::Found: break;
        case AnswerSearch::None: return NonRefusal{NonFault::NoAnswer, puzzle.line, {}};
        case AnswerSearch::BoundHit:
            return NonRefusal{NonFault::AnswerNotFound, puzzle.line,
                              std::to_string(AnswerSearchBound) + " line solves"};
        }
        puzzle.hasGoal = true;
    }
    verdict = JudgePicture(puzzle.puzzle).verdict;
    return {};
}

// A path that is not a folder is passed on as given, and ReadNonFile reports its faults later. A
// folder is walked recursively, skipping folders it may not enter, and the walk ends at the first
// error. Its finds are sorted so the import order does not depend on the walk.
std::vector<std::string> PuzzleFilesOf(const std::vector<std::string>& paths, std::vector<std::string>& emptyFolders) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (!fs::is_directory(path, ec)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> found;
        fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code kindError;
            // When an entry's kind cannot be read, it is treated as a file and kept or dropped by
            // its name.
            if (it->is_directory(kindError) || !IsPuzzleFileName(it->path())) continue;
            found.push_back(it->path().string());
        }
        std::sort(found.begin(), found.end());
        if (found.empty()) emptyFolders.push_back(path);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// The lines give the empty folders first, then one line per entry, in file order and entry order.
std::vector<ImportLine> ImportPuzzleFiles(const std::vector<std::string>& paths, const std::string& importFolder) {
    std::vector<ImportLine> lines;
    std::vector<std::string> emptyFolders;
    const std::vector<std::string> files = PuzzleFilesOf(paths, emptyFolders);
    for (const std::string& folder : emptyFolders) {
        ImportLine line;
        line.source = folder;
        line.refusal = NonRefusal{NonFault::Unreadable, 0, "a folder with no .non or .nonpack file"};
        lines.push_back(std::move(line));
    }
    const std::string folder = FolderPath(importFolder);
    // The kept files are written in batches, each flushed to the disk once.
    std::vector<NewFile> pending;
    std::vector<size_t> pendingLines;
    std::set<std::string> pendingNames;
    // pendingLines holds indexes into lines, not references, because lines keeps growing by
    // push_back and would invalidate references. outcomes[k] belongs to pending[k] and
    // pendingLines[k].
    const auto writePending = [&] {
        const std::vector<WriteOutcome> outcomes = WriteNewFiles(folder, pending);
        for (size_t k = 0; k < outcomes.size(); ++k) {
            ImportLine& line = lines[pendingLines[k]];
            line.write = outcomes[k];
            line.result = outcomes[k] ? ImportResult::Imported : ImportResult::NotSaved;
        }
        pending.clear();
        pendingLines.clear();
        pendingNames.clear();
    };
    for (const std::string& file : files) {
        std::vector<NonEntry> entries = ReadNonFile(file);
        for (size_t i = 0; i < entries.size(); ++i) {
            ImportLine line;
            // A file with several puzzles numbers them from 1; a single puzzle is named by the
            // file alone.
            line.source = entries.size() > 1 ? file + ", puzzle " + std::to_string(i + 1) : file;
            if (!entries[i].Read()) {
                line.refusal = entries[i].refusal;
                lines.push_back(std::move(line));
                continue;
            }
            line.puzzle = std::move(entries[i].puzzle);
            line.refusal = SettleImportedPuzzle(line.puzzle, line.verdict);
            if (line.refusal.fault != NonFault::None) {
                lines.push_back(std::move(line));
                continue;
            }
            const std::string name = ImportedPuzzleName(ClueHash(line.puzzle.puzzle));
            line.keptPath = folder + name;
            std::error_code ec;
            // pendingNames catches the same puzzle twice within one unwritten batch. exists
            // catches earlier batches, which are already written, and earlier imports. An error
            // from exists counts as not there.
            if (pendingNames.count(name) != 0 || std::filesystem::exists(line.keptPath, ec)) {
                line.result = ImportResult::AlreadyThere;
            } else {
                pending.push_back(NewFile{name, EncodeNon(line.puzzle)});
                // lines.size() before the push_back below is the index this line will take.
                pendingLines.push_back(lines.size());
                pendingNames.insert(name);
            }
            lines.push_back(std::move(line));
            // Flushing at 256 bounds how many encoded texts are held in memory at once.
            if (pending.size() >= ImportBatchFiles) writePending();
        }
    }
    if (!pending.empty()) writePending();
    // The library's index learns what was kept; when it cannot be written the
    // library reads those files again when it opens.
    AddToLibraryIndex(importFolder, lines);
    return lines;
}

// Any verdict not listed, including one never judged, reads "not judged".
const char* VerdictWords(PuzzleVerdict verdict) {
    switch (verdict) {
    case VerdictLineSolvable: return "line-solvable";
    case VerdictNeedsGuessing: return "needs guessing";
    case VerdictSeveralAnswers: return "several answers";
    case VerdictSearchBoundHit: return "needs guessing, one answer not proved";
    default: return "not judged";
    }
}

// Example: "imported: a.nonpack, puzzle 2: \"Cat\", 10 by 15, line-solvable". Refused, and any
// result not listed, falls through to the refusal text.
std::string ImportLineText(const ImportLine& line) {
    const auto described = [&line] {
        const Puzzle& puzzle = line.puzzle.puzzle;
        std::string text = line.puzzle.title.empty() ? "untitled" : "\"" + line.puzzle.title + "\"";
        return text + ", " + std::to_string(puzzle.width) + " by " + std::to_string(puzzle.height);
    };
    switch (line.result) {
    case ImportResult::Imported:
        return "imported: " + line.source + ": " + described() + ", " + VerdictWords(line.verdict);
    case ImportResult::AlreadyThere:
        return "already there: " + line.source + ": " + described();
    case ImportResult::NotSaved:
        return "not saved: " + line.source + ": " + described() + ": " + WriteOutcomeText(line.write);
    case ImportResult::Refused:
        break;
    }
    return "refused: " + line.source + ": " + NonRefusalText(line.refusal);
}
