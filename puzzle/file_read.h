// Reading a file the game or its tools did not write themselves: opened without
// waiting (a pipe or device never blocks), only a regular file is read, and no
// more bytes than its format can use; every other case is an outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileOutcome : uint8_t {
    Read,          // the bytes are in
    Missing,       // no such file (a dangling link too)
    NoPermission,  // the player may not read it
    Folder,
    Pipe,
    Socket,
    Device,
    LinkLoop,      // symbolic links that lead round in a circle
    TooBig,        // longer than the format allows
    Failed,        // any other error of the file system, or another kind of file
};

// What the outcome means, in a few words: "is a folder", "is too big", ...
const char* FileOutcomeText(FileOutcome outcome);

// What to do with a file longer than maxBytes: refuse it (TooBig), or read its
// first maxBytes and ignore the rest, as the fixed-size formats do.
enum class LongFile : uint8_t { Refuse, Cut };

// Reads at most maxBytes of the file at path into bytes (emptied first). A
// symbolic link to a file is followed. bytes holds what was read only when the
// outcome is Read.
FileOutcome ReadFileBytes(const std::string& path, size_t maxBytes, LongFile longFile, std::vector<uint8_t>& bytes);

// For libraries that open a path themselves (the font): Read when path is a
// regular file the player may read, of at most maxBytes; otherwise why not.
FileOutcome CheckFile(const std::string& path, size_t maxBytes);
