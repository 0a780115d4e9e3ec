// tesseram-verdict-bench [COUNT]: measures the editor's puzzle check on random
// 20 by 20 pictures (a fixed seed, densities from sparse to dense), the kind a
// maker draws before line logic settles them. Prints how the verdicts fall, the
// line solves each spent and the median and slowest times, and the time of one
// line solve, which turns the search bound (a count) into milliseconds here.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_verdict.h"

namespace {

constexpr int Size = 20;
const char* const VerdictNames[] = {"none", "line-solvable", "needs guessing", "several answers", "bound hit"};

volatile int sink;  // keeps the timed checks from being optimised away

template <typename T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Microseconds of one check: the median of five batches.
double TimeCheck(const Puzzle& picture, int bound) {
    constexpr int Batches = 5;
    constexpr int Repeats = 3;
    std::vector<double> times;
    for (int b = 0; b < Batches; ++b) {
        auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < Repeats; ++r) sink = sink + JudgePicture(picture, bound).lineSolves;
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count() / Repeats);
    }
    return Median(times);
}

struct Row {
    int count = 0;
    std::vector<int> solves;
    std::vector<double> micros;
};

}  // namespace

int main(int argc, char** argv) {
    const int perDensity = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int bound = VerdictSearchBound;
    std::mt19937 random(18002u);
    Row rows[5];
    // With a bound twenty times higher: how many verdicts the bound decides.
    constexpr int Higher = 20;
    int boundHits = 0;
    int settledByHigher[5] = {};
    double microsPerSolve = 0;
    std::vector<double> perSolve;
    for (int percent = 30; percent <= 70; percent += 5) {
        for (int i = 0; i < perDensity; ++i) {
            Puzzle picture = EmptyPuzzle(Size, Size);
            for (int x = 0; x < Size; ++x) {
                for (int y = 0; y < Size; ++y) SetFilled(picture, x, y, static_cast<int>(random() % 100) < percent);
            }
            ComputeClues(picture);
            VerdictReport report = JudgePicture(picture, bound);
            if (report.verdict == VerdictSearchBoundHit) {
                VerdictReport higher = JudgePicture(picture, bound * Higher);
                boundHits += 1;
                settledByHigher[higher.verdict] += 1;
            }
            Row& row = rows[report.verdict];
            row.count += 1;
            row.solves.push_back(report.lineSolves);
            double micros = TimeCheck(picture, bound);
            row.micros.push_back(micros);
            if (report.lineSolves > 1000) perSolve.push_back(micros / report.lineSolves);
        }
    }
    microsPerSolve = Median(perSolve);
    std::printf("%d random %dx%d pictures, %d each at 30, 35, ... 70 %% filled; bound %d line solves\n\n",
                perDensity * 9, Size, Size, perDensity, bound);
    std::printf("%-16s %6s %12s %12s %12s %12s\n", "verdict", "count", "solves med", "solves max", "us median",
                "us slowest");
    for (int v = VerdictLineSolvable; v <= VerdictSearchBoundHit; ++v) {
        const Row& row = rows[v];
        if (row.count == 0) {
            std::printf("%-16s %6d\n", VerdictNames[v], 0);
            continue;
        }
        std::printf("%-16s %6d %12d %12d %12.1f %12.1f\n", VerdictNames[v], row.count, Median(row.solves),
                    *std::max_element(row.solves.begin(), row.solves.end()), Median(row.micros),
                    *std::max_element(row.micros.begin(), row.micros.end()));
    }
    std::printf("\nthe %d bound hits under a bound %d times higher: %d several answers, %d needs guessing, %d "
                "bound hit\n", boundHits, Higher, settledByHigher[VerdictSeveralAnswers],
                settledByHigher[VerdictNeedsGuessing], settledByHigher[VerdictSearchBoundHit]);
    std::printf("one line solve in a long check, with the search's bookkeeping: %.3f us (median)\n",
                microsPerSolve);
    return 0;
}
