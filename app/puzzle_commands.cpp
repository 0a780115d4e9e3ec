// The import and export commands: the puzzle layer does the work, these print
// what became of it.
#include "app/puzzle_commands.h"

#include "puzzle/glyph_table.h"
#include "puzzle/non_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/user_puzzle_file.h"

int RunImportCommand(const std::vector<std::string>& paths, const DataFolders& folders, std::FILE* out,
                     std::string* firstKept) {
    bool allKept = true;
    for (const ImportLine& line : ImportPuzzleFiles(paths, folders.imported)) {
        std::fprintf(out, "%s\n", ImportLineText(line).c_str());
        if (line.result == ImportResult::Refused || line.result == ImportResult::NotSaved) allKept = false;
        const bool kept = line.result == ImportResult::Imported || line.result == ImportResult::AlreadyThere;
        if (kept && firstKept != nullptr && firstKept->empty()) *firstKept = line.keptPath;
    }
    return allKept ? 0 : 1;
}

std::string TitleText(const int32_t* glyphs, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int32_t code = glyphs[i];
        if (code == BlankGlyph) {
            text += ' ';
        } else if (code >= 0 && code < GlyphCount) {
            text += GlyphTable[static_cast<size_t>(code)];
        }
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int RunExportCommand(const std::string& slot, const std::string& file, const DataFolders& folders, std::FILE* out,
                     std::FILE* err) {
    int n = 0;
    if (slot.empty() || slot.size() > 2 || slot.find_first_not_of("0123456789") != std::string::npos ||
        (n = std::stoi(slot)) < 1 || n > PuzzlesPerCategory) {
        std::fprintf(err, "tesseram: the slot %s is not a number of 1 to %d\n", slot.c_str(), PuzzlesPerCategory);
        return 2;
    }
    const std::string source = folders.puzzles + UserPuzzleName(n - 1);
    UserPuzzle stored;
    if (!ReadUserPuzzleFile(source, stored)) {
        std::fprintf(err, "tesseram: slot %d holds no puzzle (%s cannot be read)\n", n, source.c_str());
        return 1;
    }
    NonPuzzle non;
    non.puzzle = PuzzleFromFile(stored);
    non.hasGoal = true;
    non.title = TitleText(stored.title, TitleLength);
    const std::string text = EncodeNon(non);
    const WriteOutcome written = ReplaceFile(file, reinterpret_cast<const uint8_t*>(text.data()), text.size(), false);
    if (!written) {
        std::fprintf(err, "tesseram: %s not written: %s\n", file.c_str(), WriteOutcomeText(written).c_str());
        return 1;
    }
    std::fprintf(out, "exported slot %d (%d by %d) to %s\n", n, non.puzzle.width, non.puzzle.height, file.c_str());
    return 0;
}
