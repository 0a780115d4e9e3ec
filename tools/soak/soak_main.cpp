// tesseram-soak: random but plausible play against the real game for as many
// frames as asked, checking the invariants after every frame. A failure writes
// a replay script that reproduces it.
//
//   tesseram-soak --assets DIR [--seed N] [--frames N] [--out DIR]
//                 [--raster-every N] [--require-coverage]
//
// One hour of game time is about 216,000 frames; ten hours 2,160,000.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/replay.h"
#include "tools/soak/invariants.h"
#include "tools/soak/random_player.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string assets;
    uint64_t seed = 1;
    long long frames = 216000;
    std::string out = ".";
    unsigned rasterEvery = 0;
    bool requireCoverage = false;
};

// What the soak reached, for its summary and the coverage check.
struct Coverage {
    long long frames = 0;
    long long sessions = 0;
    std::set<int> scenes;
    std::set<int> categories;   // categories played
    std::set<int> sizes;        // size classes played
    long long clears = 0;
    long long failures = 0;
    long long saves = 0;        // editor left towards the title with saving chosen
    long long padCaptures = 0;  // pad configurations completed
};

// A fresh working directory whose game/ holds links to the built assets.
fs::path MakeWorkDir(const std::string& assets) {
    char pattern[] = "/tmp/tesseram-soak-XXXXXX";
    fs::path dir = mkdtemp(pattern);
    fs::create_directory(dir / "game");
    for (const auto& entry : fs::directory_iterator(assets)) {
        // Not the files a game run from the build folder keeps there.
        if (entry.path().extension() == ".dat") continue;
        fs::create_symlink(fs::absolute(entry.path()), dir / "game" / entry.path().filename());
    }
    return dir;
}

void Note(Coverage& c, const GameState& before, const GameState& s) {
    c.frames += 1;
    c.scenes.insert(s.machine.scene);
    if (s.machine.scene == ScenePlay) {
        c.categories.insert(s.machine.category);
        c.sizes.insert(s.play.sizeClass);
    }
    if (s.machine.scene == SceneCleared && before.machine.scene != SceneCleared) c.clears += 1;
    if (s.machine.scene == SceneFailed && before.machine.scene != SceneFailed) c.failures += 1;
    if (before.machine.fadePhase == FadeNone && s.machine.fadePhase == FadeOut && s.machine.scene == SceneEditor && s.editor.editorColumn == 0 &&
        s.editor.editorRow == 4) {
        c.saves += 1;
    }
    if (before.title.titleStep == TitleStepCaptureEnd && s.title.titleStep == TitleStepMenu) c.padCaptures += 1;
}

// Writes the script of a failing session; returns its path.
std::string WriteFailure(const Options& o, uint64_t seed, const std::vector<std::string>& script,
                         const std::string& why) {
    fs::path path = fs::absolute(o.out) / ("soak-failure-seed" + std::to_string(seed) + ".replay");
    std::ofstream out(path);
    out << "# Found by tesseram-soak --seed " << seed << ": " << why << "\n";
    out << "# expect-exit: 0\n";
    for (const std::string& line : script) out << line << "\n";
    return path.string();
}

// One session: start-up, play until the frames run out or the game ends.
// Returns false on a broken invariant.
bool RunSession(const Options& o, uint64_t seed, long long frames, Coverage& coverage) {
    fs::path dir = MakeWorkDir(o.assets);
    fs::path previous = fs::current_path();
    fs::current_path(dir);
    std::vector<std::string> script = {"controller on", "frames 0"};
    bool ok = true;
    {
        ReplaySession session(dir.string(), o.rasterEvery);
        std::string message;
        for (const std::string& line : script) session.ExecuteLine(line, message);
        RandomPlayer player(seed);
        long long done = 0;
        while (ok && done < frames && !session.Ended()) {
            for (const std::string& line : player.Next(session.State())) {
                if (!ok || done >= frames || session.Ended()) break;
                long long count = 0;
                if (std::sscanf(line.c_str(), "frames %lld", &count) != 1) {
                    script.push_back(line);
                    if (session.ExecuteLine(line, message) != ReplayPassed) {
                        std::cerr << "soak: the player wrote a bad line: " << line << ": " << message << "\n";
                        ok = false;
                    }
                    continue;
                }
                long long ran = 0;
                while (ran < count && done < frames && !session.Ended()) {
                    GameState before = session.State();
                    session.ExecuteLine("frames 1", message);
                    ran += 1;
                    done += 1;
                    Note(coverage, before, session.State());
                    if (auto v = CheckInvariants(session.State())) {
                        script.push_back("frames " + std::to_string(ran));
                        script.push_back(v->expectLine);
                        std::string path = WriteFailure(o, seed, script, v->description);
                        std::cerr << "soak: seed " << seed << ", frame " << session.Frame() << ": "
                                  << v->description << "\nsoak: reproduce with tesseram-replay " << path << "\n";
                        ok = false;
                        break;
                    }
                }
                if (ok && ran > 0) script.push_back("frames " + std::to_string(ran));
            }
        }
    }
    fs::current_path(previous);
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    coverage.sessions += 1;
    return ok;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--assets" && hasValue) o.assets = argv[++i];
        else if (a == "--seed" && hasValue) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--frames" && hasValue) o.frames = std::atoll(argv[++i]);
        else if (a == "--out" && hasValue) o.out = argv[++i];
        else if (a == "--raster-every" && hasValue) o.rasterEvery = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--require-coverage") o.requireCoverage = true;
        else return false;
    }
    return !o.assets.empty() && o.frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: tesseram-soak --assets DIR [--seed N] [--frames N] [--out DIR] [--raster-every N] "
                     "[--require-coverage]\n";
        return 2;
    }
    o.assets = fs::absolute(o.assets).string();
    o.out = fs::absolute(o.out).string();
    auto start = std::chrono::steady_clock::now();
    Coverage coverage;
    uint64_t seed = o.seed;
    bool ok = true;
    // A session ends early only when the game itself ends; the next one starts
    // afresh with the next seed.
    while (ok && coverage.frames < o.frames) {
        ok = RunSession(o, seed, o.frames - coverage.frames, coverage);
        if (ok) seed += 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %lld frames (%.2f hours of game time at 60 frames a second) in %lld session(s), %.1f s\n",
                coverage.frames, coverage.frames / 60.0 / 3600.0, coverage.sessions, seconds);
    std::printf("soak: scenes reached %zu of %d, categories played %zu, sizes played %zu, clears %lld, "
                "failures %lld, saves %lld, pad configurations %lld\n",
                coverage.scenes.size(), SceneCount, coverage.categories.size(), coverage.sizes.size(), coverage.clears,
                coverage.failures, coverage.saves, coverage.padCaptures);
    if (!ok) return 1;
    if (o.requireCoverage) {
        // The library opens only when imported puzzles exist, which a soak's
        // fresh data folder never holds.
        const size_t scenesExpected = SceneCount - (coverage.scenes.count(SceneLibrary) != 0 ? 0 : 1);
        bool full = coverage.scenes.size() == scenesExpected && coverage.categories.size() == 3 &&
                    coverage.sizes.size() == 4 && coverage.clears > 0 && coverage.failures > 0 &&
                    coverage.saves > 0 && coverage.padCaptures > 0;
        if (!full) {
            std::printf("soak: not every part of the game was reached\n");
            return 1;
        }
    }
    return 0;
}
