// Writing a kept file whole: its folders made when missing, the bytes written
// to a temporary file beside it, flushed to disk and renamed over the old file,
// so a failure at any point leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes folder and every missing folder above it (private to the player, as
// the XDG base directories ask). True when folder exists as a folder afterwards.
bool MakeFolders(const std::string& folder);

// Replaces the file at path with count bytes, creating its folders first when
// makeFolders is set. The new file gets the permissions any new file would
// (0666 less the umask). False when anything failed; the old file is then
// unchanged.
bool ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders);
