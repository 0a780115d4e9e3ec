// The start-up phase stamps: a small fixed table until the first frame, then
// lines written as they come, all only when the environment asks for them.
#include "platform/sdl/startup_phases.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr int MaxPhases = 16;

struct Stamp {
    const char* name = nullptr;
    double seconds = 0;
};

// Phases end on the main thread and on the loading thread alike.
std::mutex stampsLock;
Stamp stamps[MaxPhases];
int stampCount = 0;
bool firstFrameShown = false;

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Wanted() {
    static const bool wanted = [] {
        const char* value = std::getenv("TESSERAM_STARTUP_PHASES");
        return value != nullptr && value[0] != '\0';
    }();
    return wanted;
}

void Write(const Stamp& stamp) { std::fprintf(stderr, "startup-phase %s %.6f\n", stamp.name, stamp.seconds); }

}  // namespace

void NoteStartupPhase(const char* name) {
    if (!Wanted()) return;
    const Stamp stamp{name, MonotonicSeconds()};
    std::lock_guard<std::mutex> hold(stampsLock);
    // A phase ends once: the first stamp of a name stands.
    for (int i = 0; i < stampCount; ++i) {
        if (std::strcmp(stamps[i].name, name) == 0) return;
    }
    if (firstFrameShown) {
        if (stampCount < MaxPhases) stamps[stampCount++] = stamp;
        Write(stamp);
        std::fflush(stderr);
    } else if (stampCount < MaxPhases) {
        stamps[stampCount++] = stamp;
    }
}

void ReportStartupPhases() {
    if (!Wanted()) return;
    const Stamp shown{"first-frame", MonotonicSeconds()};
    std::lock_guard<std::mutex> hold(stampsLock);
    if (firstFrameShown) return;
    firstFrameShown = true;
    for (int i = 0; i < stampCount; ++i) Write(stamps[i]);
    Write(shown);
    std::fflush(stderr);
}
