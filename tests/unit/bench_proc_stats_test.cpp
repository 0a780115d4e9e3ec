// The game bench's reading of /proc: CPU time from a stat line whose command
// name holds spaces and parentheses, peak memory from a status text, bad text
// giving no figure, and the median.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/bench/proc_stats.h"

namespace {

// Fields 14 and 15 (utime 250, stime 50 ticks) after a command name that
// would throw a count of spaces off.
const char* const StatLine =
    "4242 (a (b) c) S 1 4242 4242 0 -1 4194560 900 0 0 0 250 50 0 0 20 0 7 0 1234 858604 39233";

TEST(BenchProcStats, CpuSecondsCountFromAfterTheCommandName) {
    EXPECT_DOUBLE_EQ(*ParseCpuSeconds(StatLine, 100), 3.0);
    EXPECT_DOUBLE_EQ(*ParseCpuSeconds(StatLine, 1000), 0.3);
}

TEST(BenchProcStats, BadStatLinesGiveNoFigure) {
    for (const char* line : {"", "4242 no parenthesis S 1 2 3", "4242 (game) S 1 4242 4242 0 -1 4194560 900 0 0 0",
                             "4242 (game) S 1 4242 4242 0 -1 4194560 900 0 0 0 x 50"}) {
        EXPECT_FALSE(ParseCpuSeconds(line, 100).has_value()) << line;
    }
    EXPECT_FALSE(ParseCpuSeconds(StatLine, 0).has_value());
}

TEST(BenchProcStats, PeakResidentFromVmHwmOnly) {
    EXPECT_DOUBLE_EQ(*ParsePeakResidentMib("Name:\tgame\nVmPeak:\t 900000 kB\nVmHWM:\t  157696 kB\nVmRSS:\t 1 kB\n"),
                     154.0);
    for (const char* text : {"", "VmRSS:\t 1000 kB\n", "VmHWM:\t lots\n", "VmHWM:\t 1000 MB\n"}) {
        EXPECT_FALSE(ParsePeakResidentMib(text).has_value()) << text;
    }
}

TEST(BenchProcStats, MedianOfOddEvenAndNoValues) {
    EXPECT_DOUBLE_EQ(Median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(Median({4, 1, 3, 2}), 2.5);
    EXPECT_TRUE(std::isnan(Median({})));
}

}  // namespace
