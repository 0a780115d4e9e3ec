// The library's index: read, checked against the folder, completed from the
// files it misses, and written back.
#include "puzzle/imported_library.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "puzzle/clue_hash.h"
#include "puzzle/file_read.h"
#include "puzzle/puzzle_verdict.h"

namespace {

// The first line of an index must equal this text exactly; any other first line makes
// DecodeLibraryIndex refuse the whole file, so OpenLibrary rebuilds the index from the puzzle
// files.
constexpr const char* IndexHeading = "tesseram library index 1";
// Far above what a folder of thousands of puzzles needs; a longer file is
// taken as damaged and the index made again from the files.
constexpr size_t MaxIndexBytes = 16u << 20;
constexpr size_t MaxTitleBytes = 256;

// Adds a trailing '/' so that folder + name joins into a path; an empty folder stays empty.
std::string FolderPath(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// A title fit for one index line: control characters become spaces, and a
// long one is cut at a character's start.
std::string IndexTitle(const std::string& title) {
    // Cut at MaxTitleBytes, then back to a character's start: with a three-byte character at bytes
    // 255..257, the cut keeps its lead byte, sees a continuation byte at 256, drops byte 255 and
    // returns 255 bytes.
    std::string text = title.substr(0, MaxTitleBytes);
    if (text.size() < title.size()) {
        while (!text.empty() && (static_cast<uint8_t>(title[text.size()]) & 0xC0) == 0x80) text.pop_back();
    }
    // A newline in a title would end the index line early; bytes of 0x80 and above, which make up
    // UTF-8 characters, are left alone.
    for (char& c : text) {
        if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

// A kept puzzle is a bare file name ending in ".non" with at least one character before the
// suffix.
bool IsKeptName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".non") == 0 && name.find('/') == std::string::npos;
}

// One line: FILE BYTES HASH WIDTH HEIGHT VERDICT TITLE...
bool DecodeLine(const std::string& line, LibraryEntry& entry) {
    char file[256];
    unsigned long long bytes = 0;
    unsigned long long hash = 0;
    int width = 0;
    int height = 0;
    int verdict = 0;
    int used = 0;
    // sscanf counts the six converted fields but not %n; used is the offset just past the verdict.
    // The hash takes at most 16 hex digits, as EncodeLibraryIndex writes it.
    if (std::sscanf(line.c_str(), "%255s %llu %16llx %d %d %d%n", file, &bytes, &hash, &width, &height, &verdict,
                    &used) != 6) {
        return false;
    }
    // A line outside the board's sides or the verdict range is dropped alone; the rest of the
    // index is still used.
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide) return false;
    if (verdict < VerdictLineSolvable || verdict > VerdictSearchBoundHit) return false;
    entry.file = file;
    if (!IsKeptName(entry.file)) return false;
    entry.bytes = bytes;
    entry.clueHash = hash;
    entry.width = width;
    entry.height = height;
    entry.verdict = static_cast<PuzzleVerdict>(verdict);
    const size_t rest = static_cast<size_t>(used);
    // The title is everything after the single space that follows the verdict, cleaned again with
    // IndexTitle; a line with no title gets an empty one.
    entry.title = rest < line.size() && line[rest] == ' ' ? IndexTitle(line.substr(rest + 1)) : std::string();
    return true;
}

// whole is true only when the file was read under the size limit and had the right heading;
// malformed lines inside it do not clear whole.
std::vector<LibraryEntry> ReadIndexFile(const std::string& path, bool& whole) {
    std::vector<uint8_t> bytes;
    std::vector<LibraryEntry> entries;
    whole = ReadFileBytes(path, MaxIndexBytes, LongFile::Refuse, bytes) == FileOutcome::Read &&
            DecodeLibraryIndex(bytes.data(), bytes.size(), entries);
    return entries;
}

// makeFolders is set, so a missing parent of the import folder is made before the index is written
// beside it.
WriteOutcome WriteIndex(const std::string& importFolder, const std::vector<LibraryEntry>& entries) {
    const std::string text = EncodeLibraryIndex(entries);
    return ReplaceFile(LibraryIndexPath(importFolder), reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                       true);
}

// File names are unique after decoding, so this order is total, and the same entries always encode
// to the same text.
void SortEntries(std::vector<LibraryEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
        return a.title != b.title ? a.title < b.title : a.file < b.file;
    });
}

}  // namespace

// Trailing slashes are dropped first, so "puzzles/" and "puzzles" both give "puzzles.index"; a
// lone "/" is kept and gives "/.index".
std::string LibraryIndexPath(const std::string& importFolder) {
    std::string path = importFolder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path + ".index";
}

std::string EncodeLibraryIndex(const std::vector<LibraryEntry>& entries) {
    std::string text = std::string(IndexHeading) + "\n";
    for (const LibraryEntry& e : entries) {
        char head[160];
        // Each line is FILE, then BYTES, a zero-padded 16-digit hex hash, WIDTH, HEIGHT and
        // VERDICT, then " TITLE" only when the cleaned title is not empty.
        std::snprintf(head, sizeof head, " %llu %016" PRIx64 " %d %d %d", static_cast<unsigned long long>(e.bytes),
                      e.clueHash, e.width, e.height, static_cast<int>(e.verdict));
        text += e.file + head;
        const std::string title = IndexTitle(e.title);
        if (!title.empty()) text += " " + title;
        text += "\n";
    }
    return text;
}

bool DecodeLibraryIndex(const uint8_t* bytes, size_t count, std::vector<LibraryEntry>& entries) {
    entries.clear();
    const std::string text(reinterpret_cast<const char*>(bytes), count);
    size_t start = text.find('\n');
    // An index with the heading and no lines is valid and yields no entries.
    if (start == std::string::npos || text.compare(0, start, IndexHeading) != 0) return false;
    std::set<std::string> seen;
    // start sits on the previous newline, so the increment moves it to the first byte of the next
    // line.
    while (++start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) break;  // a last line cut short is not taken
        LibraryEntry entry;
        // Of two lines naming the same file, only the first is kept.
        if (DecodeLine(text.substr(start, end - start), entry) && seen.insert(entry.file).second) {
            entries.push_back(std::move(entry));
        }
        start = end;
    }
    return true;
}

LibraryOpened OpenLibrary(const std::string& importFolder) {
    namespace fs = std::filesystem;
    LibraryOpened opened;
    const std::string folder = FolderPath(importFolder);
    // The kept files as they are now, by name, with their lengths.
    std::map<std::string, uint64_t> files;
    std::error_code ec;
    // A folder that cannot be listed leaves files empty; an error partway through stops the
    // listing.
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        const std::string name = it->path().filename().string();
        if (!IsKeptName(name) || !it->is_regular_file(kindError)) continue;
        const uint64_t size = it->file_size(kindError);
        if (!kindError) files[name] = size;
    }
    bool whole = false;
    const std::vector<LibraryEntry> indexed = ReadIndexFile(LibraryIndexPath(importFolder), whole);
    // A missing or damaged index counts as a change from the start.
    bool changed = !whole;
    for (const LibraryEntry& entry : indexed) {
        const auto file = files.find(entry.file);
        // An index line is used only while a file of its name and byte count exists; erasing the
        // matched file leaves files holding just what the index misses.
        if (file == files.end() || file->second != entry.bytes) {
            changed = true;
            continue;
        }
        opened.entries.push_back(entry);
        files.erase(file);
    }
    // What the index does not cover is read again.
    for (const auto& [name, size] : files) {
        NonPuzzle puzzle;
        ++opened.filesRead;
        // A file that does not load is counted in filesRead but never indexed, so it is read again
        // at every opening.
        if (!LoadImportedPuzzle(folder + name, puzzle)) continue;
        LibraryEntry entry;
        entry.file = name;
        entry.bytes = size;
        entry.clueHash = ClueHash(puzzle.puzzle);
        entry.width = puzzle.puzzle.width;
        entry.height = puzzle.puzzle.height;
        entry.verdict = JudgePicture(puzzle.puzzle).verdict;
        entry.title = IndexTitle(puzzle.title);
        opened.entries.push_back(std::move(entry));
        changed = true;
    }
    SortEntries(opened.entries);
    // An empty library with no index, such as a new folder, writes nothing; an index that exists
    // or was read whole is rewritten even when it is now empty.
    if (changed && (!opened.entries.empty() || whole || fs::exists(LibraryIndexPath(importFolder), ec))) {
        opened.write = WriteIndex(importFolder, opened.entries);
        opened.indexWritten = true;
    }
    return opened;
}

WriteOutcome AddToLibraryIndex(const std::string& importFolder, const std::vector<ImportLine>& lines) {
    namespace fs = std::filesystem;
    bool whole = false;
    // A missing or damaged index gives no entries here, so only this import's puzzles are written;
    // OpenLibrary later reads the other files again and fills the index in.
    std::vector<LibraryEntry> entries = ReadIndexFile(LibraryIndexPath(importFolder), whole);
    std::set<std::string> names;
    for (const LibraryEntry& entry : entries) names.insert(entry.file);
    bool added = false;
    for (const ImportLine& line : lines) {
        if (line.result != ImportResult::Imported) continue;
        LibraryEntry entry;
        entry.file = fs::path(line.keptPath).filename().string();
        std::error_code ec;
        entry.bytes = fs::file_size(line.keptPath, ec);
        // The byte count is taken from the kept file on disk, which OpenLibrary compares against;
        // a name already in the index is skipped.
        if (ec || !names.insert(entry.file).second) continue;
        entry.clueHash = ClueHash(line.puzzle.puzzle);
        entry.width = line.puzzle.puzzle.width;
        entry.height = line.puzzle.puzzle.height;
        entry.verdict = line.verdict;
        entry.title = IndexTitle(line.puzzle.title);
        entries.push_back(std::move(entry));
        added = true;
    }
    if (!added) return WriteOutcome{WriteDone, 0, LibraryIndexPath(importFolder)};
    return WriteIndex(importFolder, entries);
}

int LibraryPageCount(size_t count) {
    // Ceiling division: LibraryPageSize + 1 entries give 2 pages, and 0 entries still give 1.
    return count == 0 ? 1 : static_cast<int>((count + LibraryPageSize - 1) / LibraryPageSize);
}
