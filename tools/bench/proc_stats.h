// A running process's figures as /proc shows them (CPU time of all its threads,
// peak resident memory), and the median of a series: the arithmetic of
// tesseram-game-bench, kept apart from its processes and windows.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// User plus system CPU time in seconds from one line of /proc/PID/stat, all of
// the process's threads, ended ones included. Empty when the line is not one.
std::optional<double> ParseCpuSeconds(const std::string& statLine, long ticksPerSecond);

// The peak resident set (VmHWM) in MiB from the text of /proc/PID/status.
// Empty when the text has no such line.
std::optional<double> ParsePeakResidentMib(const std::string& statusText);

// The same, read from the process now. Empty once it has gone.
std::optional<double> ProcessCpuSeconds(pid_t pid);

// The CPU time of those of its threads now running whose name starts with
// prefix (SDL's audio thread: "SDLAudio"); 0 when none does. Empty once the
// process has gone.
std::optional<double> ThreadsCpuSeconds(pid_t pid, const std::string& prefix);
std::optional<double> ProcessPeakResidentMib(pid_t pid);

// The median of the values (the mean of the middle two for an even count);
// NaN for none.
double Median(std::vector<double> values);
