// Writing many new files into one folder at once, each of them whole: every
// file goes to a temporary file beside its name, one flush of the file system
// puts them all on the disk, then each is renamed to its name and the folder
// is flushed once. A kill at any point leaves each file absent or whole, as
// ReplaceFile does for one file, but a bulk import pays the disk's flush once
// instead of twice a file.
#pragma once

#include <string>
#include <vector>

#include "puzzle/file_replace.h"

struct NewFile {
    std::string name;   // the file's name in the folder, without a '/'
    std::string bytes;  // what it holds
};

// Writes files into folder (made when missing, private to the player as
// MakeFolders makes it); new files get the permissions any new file would
// (0666 less the umask). One outcome a file, in order, each with its path; a
// file that failed leaves nothing behind. Temporary files of these names older
// than a minute, left by a killed write, are removed first.
std::vector<WriteOutcome> WriteNewFiles(const std::string& folder, const std::vector<NewFile>& files);
