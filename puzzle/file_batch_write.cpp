// The batch writer: temporaries written, one syncfs, the renames, one flush of
// the folder.
#include "puzzle/file_batch_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Loops because write may take only part of the buffer. Each pass resumes at done, and an
// interrupted call is retried.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;  // a write that takes nothing: the disk is full
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Pairs the failure kind derived from the error number with the error and the file's path.
WriteOutcome Failed(int error, const std::string& path) { return {WriteFailureOf(error), error, path}; }

}  // namespace

std::vector<WriteOutcome> WriteNewFiles(const std::string& folder, const std::vector<NewFile>& files) {
    // An empty folder means the working directory. A trailing '/' is added so that prefix + name
    // is always a path.
    std::string prefix = folder.empty() ? "./" : folder;
    if (prefix.back() != '/') prefix += '/';
    std::vector<WriteOutcome> outcomes;
    outcomes.reserve(files.size());
    // Cleared so that a MakeFolders failure which sets no errno is reported as WriteNoFolder
    // rather than as a stale error.
    errno = 0;
    if (!MakeFolders(prefix)) {
        const int error = errno;
        for (const NewFile& file : files) {
            outcomes.push_back({error == 0 ? WriteNoFolder : WriteFailureOf(error), error, prefix + file.name});
        }
        return outcomes;
    }
    std::vector<std::string> names;
    for (const NewFile& file : files) names.push_back(file.name);
    RemoveStaleTemporaries(prefix, names);
    // The umask can only be read by setting it, so it is set back at once. With a mask of 022 the
    // mode is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = 0666 & ~mask;

    // Every file to a temporary file of its own.
    std::vector<std::string> temporaries(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = prefix + files[i].name;
        outcomes.push_back({WriteDone, 0, path});
        temporaries[i] = path + ".XXXXXX";
        // mkstemp replaces the six X's in place, so temporaries[i] then holds the real temporary
        // name.
        const int fd = mkstemp(temporaries[i].data());
        if (fd < 0) {
            outcomes[i] = Failed(errno, path);
            // An empty temporary name marks a failed file, which the rename loop skips.
            temporaries[i].clear();
            continue;
        }
        bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, files[i].bytes);
        int error = ok ? 0 : errno;
        // A failed close counts only when the writes succeeded, so the first error is the one
        // kept.
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            outcomes[i] = Failed(error != 0 ? error : EIO, path);
            unlink(temporaries[i].c_str());
            temporaries[i].clear();
        }
    }
    // All of them on the disk at once, before any takes its name.
    const int dir = open(prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder cannot be opened or the flush fails, no file is renamed. Each temporary is
    // removed and reported with flushError.
    const bool flushed = dir >= 0 && syncfs(dir) == 0;
    const int flushError = flushed ? 0 : (errno != 0 ? errno : EIO);
    for (size_t i = 0; i < files.size(); ++i) {
        if (temporaries[i].empty()) continue;
        if (!flushed || rename(temporaries[i].c_str(), outcomes[i].path.c_str()) != 0) {
            outcomes[i] = Failed(flushed ? errno : flushError, outcomes[i].path);
            unlink(temporaries[i].c_str());
        }
    }
    if (dir >= 0) {
        // Flushes the folder once so that all the renames reach the disk together.
        fsync(dir);
        close(dir);
    }
    return outcomes;
}
