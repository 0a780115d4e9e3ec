// The one reader of files: open without blocking, check the kind of file, then
// read a bounded number of bytes.
#include "puzzle/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

FileOutcome OpenFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileOutcome::Missing;
    case EACCES:
    case EPERM:
        return FileOutcome::NoPermission;
    case ELOOP:
        return FileOutcome::LinkLoop;
    case ENXIO:  // a socket cannot be opened as a file
        return FileOutcome::Socket;
    default:
        return FileOutcome::Failed;
    }
}

FileOutcome KindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return FileOutcome::Read;
    if (S_ISDIR(info.st_mode)) return FileOutcome::Folder;
    if (S_ISFIFO(info.st_mode)) return FileOutcome::Pipe;
    if (S_ISSOCK(info.st_mode)) return FileOutcome::Socket;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return FileOutcome::Device;
    return FileOutcome::Failed;
}

// Opens path for reading without blocking on a pipe or a device and checks that
// it is a regular file of at most maxBytes (unless a long file is cut). On Read,
// fd is open, blocking, and size holds the file's length.
FileOutcome OpenRegular(const std::string& path, size_t maxBytes, LongFile longFile, int& fd, size_t& size) {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return OpenFailure(errno);
    struct stat info {};
    FileOutcome outcome = fstat(fd, &info) == 0 ? KindOf(info) : FileOutcome::Failed;
    size = outcome == FileOutcome::Read ? static_cast<size_t>(info.st_size) : 0;
    if (outcome == FileOutcome::Read && longFile == LongFile::Refuse && size > maxBytes) outcome = FileOutcome::TooBig;
    // A regular file never blocks, but the reads that follow should wait for
    // the disk rather than fail with EAGAIN on an odd file system.
    if (outcome == FileOutcome::Read) {
        int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) outcome = FileOutcome::Failed;
    }
    if (outcome != FileOutcome::Read) {
        close(fd);
        fd = -1;
    }
    return outcome;
}

}  // namespace

const char* FileOutcomeText(FileOutcome outcome) {
    switch (outcome) {
    case FileOutcome::Read: return "was read";
    case FileOutcome::Missing: return "does not exist";
    case FileOutcome::NoPermission: return "may not be read";
    case FileOutcome::Folder: return "is a folder";
    case FileOutcome::Pipe: return "is a pipe";
    case FileOutcome::Socket: return "is a socket";
    case FileOutcome::Device: return "is a device";
    case FileOutcome::LinkLoop: return "is a loop of symbolic links";
    case FileOutcome::TooBig: return "is too big";
    case FileOutcome::Failed: return "cannot be read";
    }
    return "cannot be read";
}

FileOutcome ReadFileBytes(const std::string& path, size_t maxBytes, LongFile longFile, std::vector<uint8_t>& bytes) {
    bytes.clear();
    int fd = -1;
    size_t size = 0;
    FileOutcome outcome = OpenRegular(path, maxBytes, longFile, fd, size);
    if (outcome != FileOutcome::Read) return outcome;
    // One byte beyond the limit is asked for when a long file is refused, so a
    // file that grew since it was measured is still told apart. The buffer
    // starts at the measured size and grows only for a growing file.
    const size_t wanted = longFile == LongFile::Refuse ? maxBytes + 1 : maxBytes;
    bytes.resize(std::min(wanted, size + 1));
    size_t got = 0;
    while (got < wanted) {
        if (got == bytes.size()) bytes.resize(std::min(wanted, 2 * bytes.size()));
        ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            outcome = FileOutcome::Failed;
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (outcome == FileOutcome::Read && got > maxBytes) outcome = FileOutcome::TooBig;
    if (outcome != FileOutcome::Read) got = 0;
    bytes.resize(got);
    return outcome;
}

FileOutcome CheckFile(const std::string& path, size_t maxBytes) {
    int fd = -1;
    size_t size = 0;
    FileOutcome outcome = OpenRegular(path, maxBytes, LongFile::Refuse, fd, size);
    if (fd >= 0) close(fd);
    return outcome;
}
