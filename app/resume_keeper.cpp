/*
 * Runs the resume.dat jobs on one worker thread that shares a single job slot with its callers
 * under keeper.lock. Hand fills the slot, starting the worker on first use, and wakes it. Work
 * copies the job out, clears pending, does the file work unlocked, then clears busy and notifies.
 * A slot filled again before the worker takes it is overwritten, so only the newest job waiting
 * runs.
 */
#include "app/resume_keeper.h"

#include <cstdio>
#include <filesystem>

#include "puzzle/file_replace.h"

namespace {

void Work(ResumeKeeper& keeper) {
    std::unique_lock<std::mutex> held(keeper.lock);
    for (;;) {
        keeper.wake.wait(held, [&keeper] { return keeper.pending || keeper.stop; });
        // The worker ends only when stop is set and nothing is pending, so a job handed over
        // before destruction is still done.
        if (!keeper.pending) return;
        const bool remove = keeper.remove;
        const std::string path = keeper.path;
        const bool makeFolder = keeper.makeFolder;
        std::vector<uint8_t> bytes = std::move(keeper.bytes);
        keeper.pending = false;
        keeper.busy = true;
        // The disk work runs unlocked, so Hand can queue the next job while this one writes.
        held.unlock();
        if (remove) {
            std::error_code error;
            std::filesystem::remove(path, error);
        } else {
            const WriteOutcome outcome = ReplaceFile(path, bytes.data(), bytes.size(), makeFolder);
            // Only the worker touches failing. The message prints on the first failure of a run,
            // and a later success resets it, so the next failure is reported again.
            if (!outcome && !keeper.failing) {
                std::fprintf(stderr, "tesseram: could not keep the unfinished puzzle in %s: %s\n", outcome.path.c_str(),
                             WriteOutcomeText(outcome).c_str());
            }
            keeper.failing = !outcome;
        }
        held.lock();
        keeper.busy = false;
        // notify_all also wakes FinishResumeJobs, which waits on the same condition variable.
        keeper.wake.notify_all();
    }
}

void Hand(ResumeKeeper& keeper, const std::string& path, bool remove, bool makeFolder, std::vector<uint8_t> bytes) {
    {
        std::lock_guard<std::mutex> held(keeper.lock);
        keeper.pending = true;
        keeper.remove = remove;
        keeper.path = path;
        keeper.makeFolder = makeFolder;
        keeper.bytes = std::move(bytes);
    }
    // The worker starts on the first job. It is notified after the slot is filled, so it never
    // wakes to an empty slot.
    if (!keeper.worker.joinable()) keeper.worker = std::thread(Work, std::ref(keeper));
    keeper.wake.notify_all();
}

}  // namespace

// With no worker nothing was handed over. Otherwise stop lets the worker finish the pending job
// and then return, and join waits for it.
ResumeKeeper::~ResumeKeeper() {
    if (!worker.joinable()) return;
    {
        std::lock_guard<std::mutex> held(lock);
        stop = true;
    }
    wake.notify_all();
    worker.join();
}

void HandResumeWrite(ResumeKeeper& keeper, const std::string& path, bool makeFolder, std::vector<uint8_t> bytes) {
    Hand(keeper, path, false, makeFolder, std::move(bytes));
}

void HandResumeRemoval(ResumeKeeper& keeper, const std::string& path) { Hand(keeper, path, true, false, {}); }

void FinishResumeJobs(ResumeKeeper& keeper) {
    std::unique_lock<std::mutex> held(keeper.lock);
    // Both flags are needed: pending alone clears as soon as the worker takes a job, while its
    // write may still be running.
    keeper.wake.wait(held, [&keeper] { return !keeper.pending && !keeper.busy; });
}
