// Writing a kept file whole: its folders made when missing, the bytes written
// to a temporary file beside it, flushed to disk and renamed over the old file,
// so a failure or a kill at any point leaves the old file or the new one.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_types.h"

// What became of a write: done, or why not, with the system's error number and
// the file it was for. Converts to true when the file was written.
struct WriteOutcome {
    WriteFailure failure = WriteDone;
    int error = 0;     // errno of the step that failed; 0 for a refusal
    std::string path;  // the file written or not
    operator bool() const { return failure == WriteDone; }
};

// The failure a system error number stands for when writing.
WriteFailure WriteFailureOf(int error);

// The outcome in English for standard error: "read-only (Permission denied)".
std::string WriteOutcomeText(const WriteOutcome& outcome);

// Makes folder and every missing folder above it (private to the player, as
// the XDG base directories ask). True when folder exists as a folder afterwards.
bool MakeFolders(const std::string& folder);

// The steps of a replacement, in order; ReplaceFileUntil stops after one of
// them as a kill there would, so tests can see what each leaves behind.
enum class ReplaceStep : uint8_t {
    TemporaryMade,   // the empty temporary file exists
    HalfWritten,     // half the bytes are in it
    Written,         // all of them
    Flushed,         // and on the disk
    Renamed,         // it has replaced the file
    FolderFlushed,   // the folder's entry is on the disk too: done
};

// Replaces the file at path with count bytes, creating its folders first when
// makeFolders is set. When path leads through symbolic links to a regular
// file, that file is replaced (the temporary file goes beside it) and the links
// stay; a link leading nowhere is replaced by the file itself. A regular file
// the player may not write (its mode or its owner says so) is refused. A
// replaced file keeps its permissions; a new one gets those any new file would
// (0666 less the umask). Temporary files of the same name older than a minute,
// left by a save that was killed, are removed. When anything failed or was
// refused the outcome says why, and the old file is unchanged.
WriteOutcome ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders);

// ReplaceFile stopping right after step last, as if the game were killed there:
// nothing is tidied up. Done only when it ran to FolderFlushed.
WriteOutcome ReplaceFileUntil(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders,
                              ReplaceStep last);

// Whether the file's mode lets the player write it: the owner's, the group's
// or the others' write permission, by the class the player belongs to. The
// superuser is judged as the owner of its own files and as the others of
// everyone else's, so a file the player protected stays protected even when
// the game runs as root.
bool ModeLetsPlayerWrite(uid_t owner, gid_t group, mode_t mode);

// Removes from folder the temporary files the writer makes for the files
// called names ("name." and six letters or digits) that are older than a
// minute. Other files are never touched, nor a temporary file a running save
// may still need.
void RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// True when name is one of the writer's temporary files for a file called base.
bool IsTemporaryName(const std::string& name, const std::string& base);
