// tesseram-import-bench [COUNT] [RUNS]: measures the import of a folder of
// shared .non puzzles. COUNT (default 1000) puzzles from 5 to 30 cells each way
// are made from a fixed seed: random fills smoothed into blobs, the shapes of
// drawn pictures; every other file gives its goal, the rest only their clues,
// so the import's answer search runs on half of them. The folder is imported
// RUNS times (default 5) into an empty import folder, then once more into the
// full one (every puzzle already there). Prints the median of each, the
// slowest run, and what became of the puzzles; then the opening of the
// library of the kept puzzles from its index, and without it (every file read
// and judged again). It measures and prints; it never fails on time.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "puzzle/file_batch_write.h"
#include "puzzle/file_replace.h"
#include "puzzle/non_file.h"
#include "puzzle/imported_library.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"

namespace fs = std::filesystem;

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A picture of width by height: noise, then two passes where a cell takes the
// value most of its neighbours have.
Puzzle Blobs(std::mt19937& random, int width, int height) {
    Puzzle puzzle = EmptyPuzzle(width, height, CategoryUser);
    std::bernoulli_distribution fill(0.55);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetFilled(puzzle, x, y, fill(random));
    }
    for (int pass = 0; pass < 2; ++pass) {
        Puzzle next = puzzle;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int filled = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) filled += Filled(puzzle, x + dx, y + dy) ? 1 : 0;
                }
                SetFilled(next, x, y, filled >= 5);
            }
        }
        puzzle = next;
    }
    ComputeClues(puzzle);
    return puzzle;
}

double SecondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::string base = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp";
    std::string pattern = base + "/tesseram-import-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("tesseram-import-bench: a temporary folder");
        return 1;
    }
    const std::string work = pattern + "/";
    const std::string source = work + "shared/";
    MakeFolders(source);

    std::mt19937 random(27);
    std::uniform_int_distribution<int> side(5, 30);
    size_t bytes = 0;
    std::vector<NewFile> files;
    for (int i = 0; i < count; ++i) {
        NonPuzzle non;
        non.puzzle = Blobs(random, side(random), side(random));
        non.hasGoal = i % 2 == 0;
        non.title = "Puzzle " + std::to_string(i + 1);
        non.by = "Bench";
        const std::string text = EncodeNon(non);
        bytes += text.size();
        char name[32];
        std::snprintf(name, sizeof name, "%04d.non", i + 1);
        files.push_back(NewFile{name, text});
    }
    WriteNewFiles(source, files);
    std::printf("import of %d .non files (%zu KiB) of 5 to 30 cells each way, half without a goal\n", count,
                bytes / 1024);

    std::vector<double> fresh;
    std::map<std::string, int> outcomes;
    for (int run = 0; run < runs; ++run) {
        const std::string kept = work + "kept" + std::to_string(run) + "/";
        const auto start = std::chrono::steady_clock::now();
        const std::vector<ImportLine> lines = ImportPuzzleFiles({source}, kept);
        fresh.push_back(SecondsOf(start));
        if (run > 0) continue;
        for (const ImportLine& line : lines) {
            std::string what = line.result == ImportResult::Imported ? std::string("imported, ") + VerdictWords(line.verdict)
                             : line.result == ImportResult::AlreadyThere ? "already there"
                             : line.result == ImportResult::NotSaved ? "not saved"
                             : std::string("refused: ") + NonFaultText(line.refusal.fault);
            ++outcomes[what];
        }
    }
    std::vector<double> again;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        ImportPuzzleFiles({source}, work + "kept0/");
        again.push_back(SecondsOf(start));
    }
    for (const auto& [what, n] : outcomes) std::printf("  %4d %s\n", n, what.c_str());
    std::printf("into an empty folder: median %.3f s over %d runs (%.2f ms a puzzle), slowest %.3f s\n",
                Median(fresh), runs, 1000.0 * Median(fresh) / count, *std::max_element(fresh.begin(), fresh.end()));
    std::printf("again, every puzzle already there: median %.3f s over %d runs (%.2f ms a puzzle)\n", Median(again),
                runs, 1000.0 * Median(again) / count);
    std::vector<double> indexed;
    std::vector<double> rebuilt;
    size_t listed = 0;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        listed = OpenLibrary(work + "kept0/").entries.size();
        indexed.push_back(SecondsOf(start));
        std::error_code removeError;
        fs::remove(LibraryIndexPath(work + "kept0/"), removeError);
        start = std::chrono::steady_clock::now();
        OpenLibrary(work + "kept0/");
        rebuilt.push_back(SecondsOf(start));
    }
    std::printf("the library of %zu puzzles opened from its index: median %.2f ms over %d runs\n", listed,
                1000.0 * Median(indexed), runs);
    std::printf("the library opened without its index (rebuilt from the files): median %.3f s over %d runs\n",
                Median(rebuilt), runs);
    std::error_code ec;
    fs::remove_all(work, ec);
    return 0;
}
