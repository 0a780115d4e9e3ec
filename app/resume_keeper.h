// The writer of resume.dat on a thread of its own: the frame hands it the
// bytes of the puzzle in hand (or asks for the file to go) and carries on,
// and the worker replaces the file, flushed to the disk, in the order asked.
// Bytes handed over while a write runs replace those still waiting: only the
// newest board is worth the disk's time. Finishing waits for what is asked.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ResumeKeeper {
    std::mutex lock;
    std::condition_variable wake;
    bool pending = false;          // a write or a removal waits
    bool remove = false;           // the waiting job removes the file
    std::vector<uint8_t> bytes;    // the waiting write's bytes
    std::string path;              // the file
    bool makeFolder = false;       // the settings folder may be made
    bool stop = false;             // the worker ends once nothing waits
    bool failing = false;          // the last write failed (said once on standard error)
    bool busy = false;             // the worker is writing
    std::thread worker;

    ~ResumeKeeper();
};

// Hands the worker a write of bytes to path (starting the worker the first time).
void HandResumeWrite(ResumeKeeper& keeper, const std::string& path, bool makeFolder, std::vector<uint8_t> bytes);

// Hands the worker the removal of path.
void HandResumeRemoval(ResumeKeeper& keeper, const std::string& path);

// Waits until every job handed over is done.
void FinishResumeJobs(ResumeKeeper& keeper);
