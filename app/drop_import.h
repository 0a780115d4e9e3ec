// The import of files and folders dropped on the window, on a thread of its
// own: the frame hands it the paths and carries on, so a dropped folder of a
// thousand puzzles never holds the window still. Drops that come while an
// import runs wait their turn; the frame takes the tally once nothing waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/puzzle_import.h"

// What became of the puzzles of one or more drops.
struct DropTally {
    int imported = 0;  // kept in the import folder
    int already = 0;   // kept before
    int refused = 0;   // refused, or good but not written
};

// The tally of an import's lines.
DropTally TallyOf(const std::vector<ImportLine>& lines);

struct DropImporter {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::vector<std::string>> waiting;  // drops not yet begun
    std::string importFolder;  // where the puzzles are kept
    bool busy = false;         // the worker imports a drop
    bool stop = false;         // the worker ends after the drop under way
    bool done = false;         // a tally waits to be taken
    DropTally tally;           // the drops finished since the last take
    std::thread worker;

    ~DropImporter();
};

// Hands the worker the paths of one drop (starting the worker the first time).
void HandDrop(DropImporter& importer, std::vector<std::string> paths, const std::string& importFolder);

// True while a drop waits or is being imported.
bool DropImportBusy(DropImporter& importer);

// The tally of the drops finished since the last take, once none waits or
// runs; false while they do, or when nothing was dropped since.
bool TakeDropTally(DropImporter& importer, DropTally& tally);

// Waits until every drop handed over is imported.
void FinishDrops(DropImporter& importer);
