// Making the folders of a kept file and replacing the file in one step, and
// clearing away what a killed save left behind.
#include "puzzle/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int MaxLinkHops = 40;          // as the kernel allows
constexpr time_t StaleAfterSeconds = 60;  // a save takes far less than this

std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

WriteOutcome Failure(WriteFailure failure, int error, const std::string& path) { return {failure, error, path}; }

// The failure of a system call that just failed.
WriteOutcome FromErrno(const std::string& path) { return Failure(WriteFailureOf(errno), errno, path); }

// The file a save to path really writes, and the permissions it gets. A path
// that leads, through any symbolic links, to a regular file writes that file
// (the links stay), when the player may write it; its permissions are kept.
// Anything else (no file yet, a link leading nowhere or round in a loop, a
// pipe) is replaced by a new file at path itself, with the permissions any new
// file would get; a folder there makes the rename fail. Not done when the save
// must not go ahead.
WriteOutcome ChooseTarget(const std::string& path, std::string& target, mode_t& mode) {
    target = path;
    struct stat info {};
    const bool found = stat(path.c_str(), &info) == 0;
    if (!found && errno == EACCES) return FromErrno(path);  // a folder on the way the player may not enter
    if (!found || !S_ISREG(info.st_mode)) {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
        return {WriteDone, 0, path};
    }
    // A file the player protected, or whose owner does not let the player
    // change it, is never replaced: its mode decides, not what the process
    // could do (the superuser could write anything). What the system refuses
    // besides (an access list) is refused too.
    if (!ModeLetsPlayerWrite(info.st_uid, info.st_gid, info.st_mode)) return Failure(WriteProtected, 0, path);
    if (access(path.c_str(), W_OK) != 0) return Failure(errno == EROFS ? WriteReadOnly : WriteProtected, errno, path);
    mode = info.st_mode & 0777;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (lstat(target.c_str(), &info) != 0) return FromErrno(path);
        if (!S_ISLNK(info.st_mode)) return {WriteDone, 0, path};
        char link[PATH_MAX];
        ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
        if (length <= 0) return FromErrno(path);
        link[length] = '\0';
        fs::path next(link);
        target = next.is_absolute() ? next.string() : (fs::path(target).parent_path() / next).string();
    }
    return Failure(WriteFailed, ELOOP, path);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;  // a write that takes nothing: the disk is full
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

void FlushFolder(const std::string& folder) {
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

bool InPlayersGroups(gid_t group) {
    if (getegid() == group) return true;
    gid_t groups[NGROUPS_MAX];
    const int count = getgroups(NGROUPS_MAX, groups);
    return count > 0 && std::find(groups, groups + count, group) != groups + count;
}

}  // namespace

WriteFailure WriteFailureOf(int error) {
    switch (error) {
        case 0: return WriteDone;
        case EACCES:
        case EPERM:
        case EROFS: return WriteReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteNoSpace;
        case ENOENT:
        case ENOTDIR:
        case EEXIST: return WriteNoFolder;  // (EEXIST: a file where a folder must be made)
        default: return WriteFailed;
    }
}

std::string WriteOutcomeText(const WriteOutcome& outcome) {
    std::string text;
    switch (outcome.failure) {
        case WriteDone: return "written";
        case WriteProtected: text = "the file is protected"; break;
        case WriteReadOnly: text = "read-only"; break;
        case WriteNoSpace: text = "no space left"; break;
        case WriteNoFolder: text = "no folder to write in"; break;
        case WriteSlotHeld: text = "the slot holds a puzzle"; break;
        default: text = "the write failed"; break;
    }
    if (outcome.error != 0) text += std::string(" (") + std::strerror(outcome.error) + ")";
    return text;
}

bool ModeLetsPlayerWrite(uid_t owner, gid_t group, mode_t mode) {
    const uid_t player = geteuid();
    if (player == owner) return (mode & S_IWUSR) != 0;
    // The superuser is judged as the others of every file not its own.
    if (player != 0 && InPlayersGroups(group)) return (mode & S_IWGRP) != 0;
    return (mode & S_IWOTH) != 0;
}

bool MakeFolders(const std::string& folder) {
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

bool IsTemporaryName(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') {
        return false;
    }
    for (size_t i = base.size() + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        auto ours = [&](const std::string& name) { return IsTemporaryName(entryName, name); };
        if (std::none_of(names.begin(), names.end(), ours)) continue;
        // Only a plain file is removed, never what a link points to.
        struct stat info {};
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || now - info.st_mtime <= StaleAfterSeconds) continue;
        unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

WriteOutcome ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders) {
    return ReplaceFileUntil(path, bytes, count, makeFolders, ReplaceStep::FolderFlushed);
}

WriteOutcome ReplaceFileUntil(const std::string& path, const uint8_t* bytes, size_t count, bool makeFolders,
                              ReplaceStep last) {
    // The folder, made on the first write when the caller asks for it; then
    // the file that is really written, at the end of any symbolic links, and
    // whether the player lets it be replaced.
    errno = 0;
    if (makeFolders && !MakeFolders(fs::path(path).parent_path().string())) {
        return Failure(errno == 0 ? WriteNoFolder : WriteFailureOf(errno), errno, path);
    }
    std::string target;
    mode_t mode = 0;
    WriteOutcome chosen = ChooseTarget(path, target, mode);
    if (!chosen) return chosen;
    const std::string folder = FolderOf(target);
    const std::string name = fs::path(target).filename().string();
    RemoveStaleTemporaries(folder, {name});

    // A temporary file beside the file, written and flushed to disk. mkstemp
    // makes it private to its owner; it gets the permissions the file should.
    std::string temporary = target + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return FromErrno(path);
    // A test's kill stops at the step named by last and leaves all as it is.
    int error = 0;
    auto step = [&](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return ok;
    };
    bool ok = step(fchmod(fd, mode) == 0);
    const size_t half = count / 2;
    if (ok && last >= ReplaceStep::HalfWritten) ok = step(WriteAll(fd, bytes, half));
    if (ok && last >= ReplaceStep::Written) ok = step(WriteAll(fd, bytes + half, count - half));
    if (ok && last >= ReplaceStep::Flushed) ok = step(fsync(fd) == 0);
    if (close(fd) != 0) ok = step(false);
    if (ok && last < ReplaceStep::Renamed) return Failure(WriteFailed, 0, path);

    // The temporary file replaces the old one in one step, so the old file
    // stays whole until the new one is complete; the folder's entry is then
    // flushed too, so the new name survives a power cut.
    ok = ok && step(rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) {
        unlink(temporary.c_str());
        return Failure(WriteFailureOf(error), error, path);
    }
    if (last < ReplaceStep::FolderFlushed) return Failure(WriteFailed, 0, path);
    FlushFolder(folder);
    return {WriteDone, 0, path};
}
