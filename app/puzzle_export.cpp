/*
 * Builds the editor's export of the puzzle being made. ExportEditorPuzzle drives the chain:
 * EditorNonPuzzle turns the canvas and title glyphs into a NonPuzzle, ExportFileStem turns the
 * title into a file name, FreeExportPath tries names until lstat finds none there, and ReplaceFile
 * writes the encoded text, allowed to make the folder. The folder is passed in.
 * ProcessDocumentsFolder, which finds it from user-dirs.dirs under XDG_CONFIG_HOME or from the
 * home, is for the caller to run.
 */
#include "app/puzzle_export.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "app/puzzle_commands.h"
#include "puzzle/file_read.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_model.h"

namespace {

// A user-dirs.dirs longer than MaxUserDirsBytes is refused whole, so the lookup falls back to the
// home's Documents/; MaxExportNumber is the last "-N" suffix FreeExportPath tries.
constexpr size_t MaxStemBytes = 64;
constexpr size_t MaxUserDirsBytes = 64 * 1024;
constexpr int MaxExportNumber = 9999;

// An empty folder stays empty, so callers can still test it for "no folder known".
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The value of a `XDG_DOCUMENTS_DIR="..."` line, its "$HOME" made the home;
// nothing when the line is not of that shape.
std::optional<std::string> DocumentsLineValue(const std::string& line, const std::string& home) {
    // For example, `  XDG_DOCUMENTS_DIR="$HOME/Docs"` with home "/home/p" gives "/home/p/Docs"; an
    // unquoted value or a quoted relative path gives nothing, and quotes inside the value are kept
    // as they are.
    const std::string key = "XDG_DOCUMENTS_DIR=";
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return std::nullopt;
    std::string value = line.substr(start + key.size());
    const size_t end = value.find_last_not_of(" \t\r");
    value = end == std::string::npos ? std::string() : value.substr(0, end + 1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    // The check on value[5] keeps "$HOMEWORK/x" from being read as the home; such a value then
    // fails the absolute-path test.
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
        if (home.empty()) return std::nullopt;
        value = home + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
        return std::nullopt;
    }
    // A documents folder set to the home itself means none is set.
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    // Trailing slashes are trimmed on both sides, so "/home/p/" and "/home/p" count as the same
    // folder; "/" keeps its one slash.
    std::string bareHome = home;
    while (bareHome.size() > 1 && bareHome.back() == '/') bareHome.pop_back();
    if (value == bareHome) return std::nullopt;
    return value;
}

// An empty HOME is treated like an unset one. When the password database has no entry either, the
// result is "", which callers read as no home.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

bool SafeAscii(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// The bytes of the UTF-8 character that starts with lead (1 for a stray byte).
size_t CharacterBytes(unsigned char lead) {
    // Leads 0xF8 to 0xFF, 0xC0, 0xC1 and continuation bytes 0x80 to 0xBF all give 1, and
    // ExportFileStem then skips them as stray bytes.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

}  // namespace

// Each valid line overwrites chosen, so the last XDG_DOCUMENTS_DIR line wins, and a later
// malformed line does not clear an earlier good one. With no home and no valid line the result is
// "".
std::string DocumentsFolderOf(const std::optional<std::string>& userDirs, const std::string& home) {
    std::optional<std::string> chosen;
    if (userDirs) {
        std::istringstream lines(*userDirs);
        for (std::string line; std::getline(lines, line);) {
            if (const auto value = DocumentsLineValue(line, home)) chosen = value;
        }
    }
    if (chosen) return WithSlash(*chosen);
    if (home.empty()) return {};
    return WithSlash(home) + "Documents/";
}

std::string ProcessDocumentsFolder() {
    const std::string home = HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of home/.config/. With no home either, no
    // file is read.
    const std::string configFolder =
        config != nullptr && config[0] == '/' ? WithSlash(config) : (home.empty() ? "" : WithSlash(home) + ".config/");
    std::optional<std::string> userDirs;
    std::vector<uint8_t> bytes;
    if (!configFolder.empty() &&
        ReadFileBytes(configFolder + "user-dirs.dirs", MaxUserDirsBytes, LongFile::Refuse, bytes) == FileOutcome::Read) {
        userDirs = std::string(bytes.begin(), bytes.end());
    }
    return DocumentsFolderOf(userDirs, home);
}

// Trace for "My Cat!" and slot 2: "My" is kept, the space sets gap, "Cat" follows as "-Cat", and
// '!' sets gap with nothing after it, so the result is "My-Cat" with no trailing dash.
std::string ExportFileStem(const std::string& title, int slot) {
    std::string stem;
    bool gap = false;
    for (size_t i = 0; i < title.size();) {
        const unsigned char lead = static_cast<unsigned char>(title[i]);
        size_t bytes = lead < 0x80 ? 1 : CharacterBytes(lead);
        // A multi-byte character cut short by the string's end or by a non-continuation byte
        // advances one byte only. Its continuation bytes then come round one at a time as stray
        // bytes and are skipped.
        bool whole = i + bytes <= title.size();
        for (size_t k = 1; whole && k < bytes; ++k) whole = (static_cast<unsigned char>(title[i + k]) & 0xC0) == 0x80;
        const bool keep = lead < 0x80 ? SafeAscii(static_cast<char>(lead)) : (whole && bytes > 1);
        if (!whole) bytes = 1;
        if (!keep) {
            gap = true;
            i += bytes;
            continue;
        }
        const std::string piece = title.substr(i, bytes);
        const size_t more = (gap && !stem.empty() ? 1 : 0) + piece.size();
        // The stem stops at the first character that no longer fits, dash included, so it is a
        // prefix of the cleaned title and a character is never split.
        if (stem.size() + more > MaxStemBytes) break;
        if (gap && !stem.empty()) stem += '-';
        gap = false;
        stem += piece;
        i += bytes;
    }
    // No hidden file, no name of dots alone, no dash at either end.
    const size_t first = stem.find_first_not_of(".-");
    stem = first == std::string::npos ? std::string() : stem.substr(first);
    while (!stem.empty() && (stem.back() == '-' || stem.back() == '.')) stem.pop_back();
    // The slot is counted from 0: slot 0 gives "puzzle-1".
    if (stem.empty()) stem = "puzzle-" + std::to_string(slot + 1);
    return stem;
}

// The plain name is tried first, then "-2" up to "-9999". Empty is returned only when
// stem-9999.non is taken as well.
std::string FreeExportPath(const std::string& folder, const std::string& stem,
                           const std::function<bool(const std::string&)>& taken) {
    std::string path = WithSlash(folder) + stem + ".non";
    for (int n = 2; taken(path); ++n) {
        if (n > MaxExportNumber) return {};
        path = WithSlash(folder) + stem + "-" + std::to_string(n) + ".non";
    }
    return path;
}

NonPuzzle EditorNonPuzzle(const EditorState& editor) {
    // The goal is square, side by side, from the board's marks indexed [x][y]. Only MarkFilled
    // becomes a filled cell. Clues are computed after every cell is set, so they match the
    // picture.
    const int side = SideOf(editor.sizeClass);
    NonPuzzle non;
    non.puzzle = EmptyPuzzle(side, side, CategoryUser);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) SetFilled(non.puzzle, x, y, editor.board.marks[x][y] == MarkFilled);
    }
    ComputeClues(non.puzzle);
    non.hasGoal = true;
    non.title = TitleText(editor.titleGlyphs, TitleLength);
    return non;
}

WriteOutcome ExportEditorPuzzle(const EditorState& editor, const std::string& folder) {
    WriteOutcome outcome;
    // With no folder, the outcome names "Documents/" so the message still says where the file was
    // meant to go.
    if (folder.empty()) {
        outcome.failure = WriteNoFolder;
        outcome.path = "Documents/";
        return outcome;
    }
    const NonPuzzle non = EditorNonPuzzle(editor);
    const std::string text = EncodeNon(non);
    const std::string stem = ExportFileStem(non.title, editor.editSlot);
    // lstat sees the link itself, so a dangling symbolic link counts as taken and is never written
    // through.
    const std::string path = FreeExportPath(folder, stem, [](const std::string& p) {
        struct stat info;
        // A name that cannot be looked at is tried: the write then says why.
        return lstat(p.c_str(), &info) == 0;
    });
    // All names are taken: the outcome names the plain name, stem.non.
    if (path.empty()) {
        outcome.failure = WriteFailed;
        outcome.path = WithSlash(folder) + stem + ".non";
        return outcome;
    }
    // true lets ReplaceFile make the documents folder when it is missing.
    return ReplaceFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), true);
}
