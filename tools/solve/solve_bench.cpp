// tesseram-solve-bench: times the line solver on the built-in puzzles and prints
// the median time of one complete solve for each puzzle size. It measures and
// prints; it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "puzzle/catalogue_data.h"
#include "puzzle/line_solver.h"

int main() {
    constexpr int Repeats = 400;  // solves timed per puzzle
    std::vector<double> timesBySize[4];
    int incomplete = 0;           // solves that stopped short (none expected)
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            int picture[GridSize][GridSize] = {};
            for (int x = 0; x < record.Size(); ++x) {
                for (int y = 0; y < record.Size(); ++y) picture[x][y] = record.Filled(x, y) ? 1 : 0;
            }
            Nonogram puzzle = NonogramFromPicture(picture, record.Size());
            for (int r = 0; r < Repeats; ++r) {
                auto start = std::chrono::steady_clock::now();
                LineSolveResult result = SolveByLines(puzzle);
                auto end = std::chrono::steady_clock::now();
                incomplete += result.complete ? 0 : 1;
                timesBySize[record.sizeClass].push_back(std::chrono::duration<double, std::micro>(end - start).count());
            }
        }
    }
    std::printf("median line-solve time per puzzle size (%d solves of each built-in puzzle):\n", Repeats);
    for (int s = 0; s < 4; ++s) {
        std::vector<double>& times = timesBySize[s];
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        int n = 5 * (s + 1);
        std::printf("  %2d by %-2d  %8.2f us  (%zu solves)\n", n, n, times[times.size() / 2], times.size());
    }
    std::printf("solves that stopped short: %d\n", incomplete);
    return 0;
}
