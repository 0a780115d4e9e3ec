// tesseram-solve-bench: times the line solver against the game's previous solver
// and against an enumerating solver written from the open puzzle collection's
// published method, on random line-solvable puzzles of each size (made here from
// a fixed seed), on the hardest of the random 20 by 20 ones and on the built-in
// catalogue; then the game's solver alone on larger boards, up to 99 by 99. It
// measures and prints medians and ratios; it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "puzzle/catalogue_data.h"
#include "puzzle/line_solver.h"
#include "puzzle/puzzle_model.h"
#include "tools/solve/baseline_solvers.h"

namespace {

struct Solver {
    const char* name;
    LineSolveResult (*solve)(const Puzzle&);
};

// The game's solver first, then its line work under a queue, the previous
// solver, and the two schedules of the enumerating reference.
const Solver Solvers[] = {
    {"ours", SolveByLines},
    {"queued", SolveByMasksMostChangedFirst},
    {"previous", SolveByTablesInSweeps},
    {"ref sweeps", SolveByEnumerationInSweeps},
    {"ref queued", SolveByEnumerationMostChangedFirst},
};
constexpr int SolverCount = sizeof Solvers / sizeof Solvers[0];
constexpr int Ours = 0, Previous = 2, RefSweeps = 3, RefQueued = 4;

struct Sample {
    Puzzle puzzle;
    int rounds = 0;               // sweeps SolveByLines needs: the difficulty figure
    int unknownAfterFirstRound = 0;
    double micros[SolverCount];   // median time of one solve, each solver
};

volatile int sink;  // keeps the timed solves from being optimised away

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times every solver on the sample: a batch of repeats per measurement, passes
// alternating the solvers' order so that a busy moment hits them alike, and the
// median pass per solver. Counts solvers whose answer differs from SolveByLines.
void Time(Sample& sample, int repeats, int& disagreements) {
    constexpr int Passes = 5;
    LineSolveResult expected = SolveByLines(sample.puzzle);
    for (int s = 0; s < SolverCount; ++s) {
        LineSolveResult result = Solvers[s].solve(sample.puzzle);
        bool same = result.complete == expected.complete && result.contradiction == expected.contradiction;
        for (int x = 0; x < sample.puzzle.width && same; ++x) {
            for (int y = 0; y < sample.puzzle.height && same; ++y) same = result.cells[x][y] == expected.cells[x][y];
        }
        disagreements += same ? 0 : 1;
    }
    std::vector<double> times[SolverCount];
    for (int pass = 0; pass < Passes; ++pass) {
        for (int i = 0; i < SolverCount; ++i) {
            int s = pass % 2 == 0 ? i : SolverCount - 1 - i;
            auto start = std::chrono::steady_clock::now();
            for (int r = 0; r < repeats; ++r) sink = sink + Solvers[s].solve(sample.puzzle).lineSolves;
            auto end = std::chrono::steady_clock::now();
            times[s].push_back(std::chrono::duration<double, std::micro>(end - start).count() / repeats);
        }
    }
    for (int s = 0; s < SolverCount; ++s) sample.micros[s] = Median(times[s]);
}

// Random pictures of size cells a side, 50 to 60 % filled, kept when line logic
// solves their clues back to them. A fixed seed makes the same set every run.
std::vector<Sample> RandomSolvable(int size, int count, int& tried) {
    std::mt19937 random(15000u + static_cast<unsigned>(size));
    std::vector<Sample> samples;
    tried = 0;
    while (static_cast<int>(samples.size()) < count) {
        ++tried;
        int percent = 50 + static_cast<int>(random() % 11);
        Sample sample;
        sample.puzzle = EmptyPuzzle(size, size);
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) SetFilled(sample.puzzle, x, y, random() % 100 < static_cast<unsigned>(percent));
        }
        ComputeClues(sample.puzzle);
        LineSolveResult result = SolveByLines(sample.puzzle);
        if (!SolvesToPicture(result, sample.puzzle)) continue;
        sample.rounds = result.rounds;
        sample.unknownAfterFirstRound = result.unknownAfterFirstRound;
        samples.push_back(sample);
    }
    return samples;
}

int RepeatsFor(int size) { return std::max(2, 1600 / (size * size)); }

// One line of the table: the median time of each solver over the samples, then
// ours against the reference's two schedules and the previous solver, as
// the ratio of the medians and the median of the per-puzzle ratios.
void PrintRow(const char* label, const std::vector<Sample>& samples) {
    std::printf("%-22s %5zu", label, samples.size());
    double median[SolverCount];
    for (int s = 0; s < SolverCount; ++s) {
        std::vector<double> times;
        for (const Sample& sample : samples) times.push_back(sample.micros[s]);
        median[s] = Median(times);
        std::printf(" %10.2f", median[s]);
    }
    for (int against : {RefSweeps, RefQueued, Previous}) {
        std::vector<double> ratios;
        for (const Sample& sample : samples) ratios.push_back(sample.micros[Ours] / sample.micros[against]);
        std::printf("  %4.2f/%4.2f", median[Ours] / median[against], Median(ratios));
    }
    std::printf("\n");
}

void PrintHeader() {
    std::printf("%-22s %5s", "set", "count");
    for (const Solver& solver : Solvers) std::printf(" %10s", solver.name);
    std::printf("  %9s  %9s  %9s\n", "o/refswp", "o/refque", "o/prev");
}

}  // namespace

int main(int argc, char** argv) {
    const int perSize = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    int disagreements = 0;
    std::printf("Median microseconds for one complete solve; solvers:\n"
                "  ours        the game's SolveByLines: bit-mask lines, rows then columns in sweeps\n"
                "  queued      the same bit-mask lines, the line with the most newly fixed cells first\n"
                "  previous    the game's previous solver (per-line tables, sweeps)\n"
                "  ref sweeps  the open collection's published method: enumerated placements, rounds of rows "
                "then columns\n"
                "  ref queued  the same enumeration, line with the most newly fixed cells first\n"
                "Ratios: ours / other, as ratio of medians / median of per-puzzle ratios.\n\n");
    PrintHeader();

    std::vector<Sample> largest;
    for (int size : {5, 10, 15, 20}) {
        int tried = 0;
        std::vector<Sample> samples = RandomSolvable(size, perSize, tried);
        for (Sample& sample : samples) Time(sample, RepeatsFor(size), disagreements);
        char label[64];
        std::snprintf(label, sizeof label, "random %dx%d (of %d)", size, size, tried);
        PrintRow(label, samples);
        if (size == 20) largest = samples;
    }

    // The hardest random 20 by 20 puzzles by the catalogue's own measure: most
    // sweeps, then most cells open after the first sweep.
    std::sort(largest.begin(), largest.end(), [](const Sample& a, const Sample& b) {
        if (a.rounds != b.rounds) return a.rounds > b.rounds;
        return a.unknownAfterFirstRound > b.unknownAfterFirstRound;
    });
    largest.resize(std::min<size_t>(largest.size(), 200));
    PrintRow("hardest 20x20", largest);

    std::vector<Sample> catalogue[4];
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            Sample sample;
            sample.puzzle = PuzzleFromRecord(record, static_cast<Category>(category));
            for (int r = 0; r < 20; ++r) {
                Time(sample, RepeatsFor(record.Size()), disagreements);
                catalogue[record.sizeClass].push_back(sample);
            }
        }
    }
    for (int s = 0; s < 4; ++s) {
        char label[64];
        std::snprintf(label, sizeof label, "catalogue %dx%d", 5 * (s + 1), 5 * (s + 1));
        PrintRow(label, catalogue[s]);
    }
    std::printf("\nanswers that differ from SolveByLines: %d\n", disagreements);

    // Boards beyond the built-in sizes, which only the game's solver takes: the
    // longest line decides the mask (up to 31 cells 32 bits, up to 63 cells 64
    // bits, beyond that two words). Dense random pictures, most of them
    // line-solvable; the median time of one solve.
    std::printf("\n%-22s %5s %10s %8s\n", "ours, larger boards", "count", "median us", "solved");
    const int larger = std::max(1, perSize / 10);
    for (const auto& [width, height] : {std::pair{31, 31}, std::pair{63, 40}, std::pair{75, 50}, std::pair{99, 99}}) {
        std::mt19937 random(20000u + static_cast<unsigned>(width * 100 + height));
        std::vector<double> micros;
        int solved = 0;
        for (int i = 0; i < larger; ++i) {
            const unsigned percent = 75 + random() % 11;
            Puzzle puzzle = EmptyPuzzle(width, height);
            for (int x = 0; x < width; ++x) {
                for (int y = 0; y < height; ++y) SetFilled(puzzle, x, y, random() % 100 < percent);
            }
            ComputeClues(puzzle);
            solved += SolvesToPicture(SolveByLines(puzzle), puzzle) ? 1 : 0;
            std::vector<double> passes;
            for (int pass = 0; pass < 5; ++pass) {
                auto start = std::chrono::steady_clock::now();
                for (int r = 0; r < 4; ++r) sink = sink + SolveByLines(puzzle).lineSolves;
                auto end = std::chrono::steady_clock::now();
                passes.push_back(std::chrono::duration<double, std::micro>(end - start).count() / 4);
            }
            micros.push_back(Median(passes));
        }
        char label[64];
        std::snprintf(label, sizeof label, "random %dx%d", width, height);
        std::printf("%-22s %5d %10.2f %8d\n", label, larger, Median(micros), solved);
    }
    return 0;
}
