// What the fuzz targets share: a private working folder and the check that
// stops the fuzzer with the promise an input broke.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A private folder under /dev/shm (or /tmp), made at the first call and
// removed when the fuzzer ends; name is the start of its name.
inline const std::string& FuzzWorkFolder(const char* name) {
    static std::string work;
    if (!work.empty()) return work;
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    work = pattern + "/";
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    });
    return work;
}

// Aborts with what failed unless the promise holds.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    abort();
}
