/*
 * Runs dropped-path imports on one worker thread, started by the first HandDrop. The frame queues
 * drops under the importer's lock and polls DropImportBusy and TakeDropTally. The worker imports
 * each drop with the lock released, then adds its counts to a running tally. The queue, flags and
 * tally are touched only under the lock, and wake signals both new drops and finished ones.
 */
#include "app/drop_import.h"

#include <cstdio>

namespace {

void Work(DropImporter& importer) {
    std::unique_lock<std::mutex> held(importer.lock);
    for (;;) {
        importer.wake.wait(held, [&importer] { return !importer.waiting.empty() || importer.stop; });
        if (importer.stop) return;
        std::vector<std::string> paths = std::move(importer.waiting.front());
        importer.waiting.pop_front();
        // Copied under the lock because a later HandDrop may replace the folder while this drop
        // imports.
        const std::string folder = importer.importFolder;
        importer.busy = true;
        // Released so the frame's polls and new drops never wait on the disk.
        held.unlock();
        const std::vector<ImportLine> lines = ImportPuzzleFiles(paths, folder);
        // One line a puzzle, as the import command prints them.
        for (const ImportLine& line : lines) std::fprintf(stdout, "%s\n", ImportLineText(line).c_str());
        std::fflush(stdout);
        const DropTally tally = TallyOf(lines);
        held.lock();
        importer.busy = false;
        importer.done = true;
        importer.tally.imported += tally.imported;
        importer.tally.already += tally.already;
        importer.tally.refused += tally.refused;
        importer.wake.notify_all();
    }
}

}  // namespace

DropTally TallyOf(const std::vector<ImportLine>& lines) {
    DropTally tally;
    for (const ImportLine& line : lines) {
        switch (line.result) {
            case ImportResult::Imported: tally.imported += 1; break;
            case ImportResult::AlreadyThere: tally.already += 1; break;
            // NotSaved joins Refused: good but not written.
            case ImportResult::Refused:
            case ImportResult::NotSaved: tally.refused += 1; break;
        }
    }
    return tally;
}

DropImporter::~DropImporter() {
    if (!worker.joinable()) return;
    {
        // Drops not yet begun are left: the game is ending.
        std::lock_guard<std::mutex> held(lock);
        stop = true;
        waiting.clear();
    }
    wake.notify_all();
    worker.join();
}

void HandDrop(DropImporter& importer, std::vector<std::string> paths, const std::string& importFolder) {
    {
        std::lock_guard<std::mutex> held(importer.lock);
        importer.waiting.push_back(std::move(paths));
        importer.importFolder = importFolder;
    }
    // Only the first drop starts the worker; later ones just wake it.
    if (!importer.worker.joinable()) importer.worker = std::thread(Work, std::ref(importer));
    importer.wake.notify_all();
}

bool DropImportBusy(DropImporter& importer) {
    std::lock_guard<std::mutex> held(importer.lock);
    return importer.busy || !importer.waiting.empty();
}

bool TakeDropTally(DropImporter& importer, DropTally& tally) {
    std::lock_guard<std::mutex> held(importer.lock);
    // If drop A finishes with 3 imported while drop B waits, this returns false until B ends, then
    // yields one tally summing both.
    if (!importer.done || importer.busy || !importer.waiting.empty()) return false;
    tally = importer.tally;
    importer.tally = {};
    importer.done = false;
    return true;
}

void FinishDrops(DropImporter& importer) {
    std::unique_lock<std::mutex> held(importer.lock);
    importer.wake.wait(held, [&importer] { return !importer.busy && importer.waiting.empty(); });
}
