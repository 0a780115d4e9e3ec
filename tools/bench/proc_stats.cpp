// Reading CPU time and peak memory from /proc, and the median.
#include "tools/bench/proc_stats.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads the whole file as one string; empty when the file cannot be opened, which for /proc paths
// happens once the process or thread has gone.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<double> ParseCpuSeconds(const std::string& statLine, long ticksPerSecond) {
    // Rejects a zero or negative rate before it is used as a divisor; sysconf reports -1 when it
    // has no value.
    if (ticksPerSecond <= 0) return std::nullopt;
    // The command name, field 2, is in parentheses and may itself hold spaces
    // and parentheses: the fields after it start after the last ')'.
    size_t close = statLine.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(statLine.substr(close + 1));
    // Fields 3 to 13 come before utime (14) and stime (15).
    std::string skipped;
    for (int field = 3; field <= 13; ++field) {
        if (!(fields >> skipped)) return std::nullopt;
    }
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) return std::nullopt;
    // Example: utime 150 and stime 50 at 100 ticks a second give 200 / 100 = 2.0 seconds.
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(ticksPerSecond);
}

std::optional<double> ParsePeakResidentMib(const std::string& statusText) {
    std::istringstream lines(statusText);
    std::string line;
    while (std::getline(lines, line)) {
        // A prefix test: rfind starting at 0 matches only when the line begins with "VmHWM:".
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream value(line.substr(6));
        unsigned long long kib = 0;
        std::string unit;
        // Only the first VmHWM line is read; a unit other than kB gives empty. Example: "VmHWM:
        // 20480 kB" gives 20480 / 1024 = 20.0 MiB.
        if (!(value >> kib >> unit) || unit != "kB") return std::nullopt;
        return static_cast<double>(kib) / 1024.0;
    }
    return std::nullopt;
}

std::optional<double> ProcessCpuSeconds(pid_t pid) {
    auto text = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
    if (!text) return std::nullopt;
    return ParseCpuSeconds(*text, sysconf(_SC_CLK_TCK));
}

std::optional<double> ThreadsCpuSeconds(pid_t pid, const std::string& prefix) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // The error_code overload reports a missing task folder as empty instead of throwing.
    std::filesystem::directory_iterator threads(tasks, error);
    if (error) return std::nullopt;
    double seconds = 0;
    for (const auto& thread : threads) {
        auto name = ReadWholeFile(thread.path() / "comm");
        auto stat = ReadWholeFile(thread.path() / "stat");
        // A thread that ends between the listing and these reads is skipped. comm ends in a
        // newline, which does not affect the prefix test.
        if (!name || !stat || name->rfind(prefix, 0) != 0) continue;
        // A stat line that does not parse adds 0, so one bad thread does not empty the sum.
        seconds += ParseCpuSeconds(*stat, sysconf(_SC_CLK_TCK)).value_or(0);
    }
    return seconds;
}

std::optional<double> ProcessPeakResidentMib(pid_t pid) {
    auto text = ReadWholeFile("/proc/" + std::to_string(pid) + "/status");
    if (!text) return std::nullopt;
    return ParsePeakResidentMib(*text);
}

double Median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    // Example: {3, 1, 4, 2} sorts to 1, 2, 3, 4; middle is 2, giving (2 + 3) / 2 = 2.5.
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}
