// Making the folders of a kept file and replacing the file in one step.
#include "puzzle/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

bool MakeFolders(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    // The missing folders from the top down, each with mode 0700.
    fs::path path = fs::path(folder).lexically_normal();
    fs::path partial;
    for (const fs::path& part : path) {
        partial /= part;
        if (part.empty() || fs::is_directory(partial, ec)) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return fs::is_directory(folder, ec);
}

bool ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders) {
    namespace fs = std::filesystem;
    // 1. The folder, made on the first write when the caller asks for it.
    std::string folder = fs::path(path).parent_path().string();
    if (makeFolders && !MakeFolders(folder)) return false;

    // 2. A temporary file beside the file, written and flushed to disk.
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp makes the file private to its owner; a kept file gets the
    // permissions any new file would.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        std::remove(temporary.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes, 1, count, file) == count;
    ok = ok && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) != 0) ok = false;

    // 3. The temporary file replaces the old one in one step, so the old file
    // stays whole until the new one is complete; the folder's entry is then
    // flushed too, so the new name survives a power cut.
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
