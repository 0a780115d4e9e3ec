// tesseram-game-bench: starts the real game on a virtual display, alternating
// with the GTK nonogram game sgt-pattern when it is installed, and prints the
// medians of start-up (and of the game's own start-up phases), idle CPU on the
// first screen and minimised (with and without the audio thread), CPU in 20
// by 20 play and peak memory.
// A program that measures and prints; it is not a test.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/bench/proc_stats.h"
#include "tools/bench/virtual_display.h"

namespace {

constexpr double FirstFrameTimeout = 30;  // seconds before a start-up counts as failed
constexpr double SettleSeconds = 1;       // after the first frame and after reaching play
constexpr double PressSeconds = 0.1;      // a key is held this long, so a 60 Hz game sees it
constexpr double GapSeconds = 0.05;       // between two presses

volatile sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

struct Options {
    int runs = 5;
    double idleSeconds = 10;
    double playSeconds = 10;
    std::string game = TESSERAM_GAME_PATH;
    std::string assets = TESSERAM_ASSET_DIR;
    std::string peer = "/usr/games/sgt-pattern";
    std::string peerPuzzle = "20x20#1";  // size and seed: the same puzzle every run
    bool withPeer = true;
    bool systemAudio = false;
    std::string shots;  // folder for a picture of each window in play; empty for none
};

// What differs between the two programs: how each starts and reaches play.
struct Subject {
    std::string name;
    Launch launch;
    std::vector<std::string> reachPlay;  // xdotool arguments from the first screen to 20 by 20 play
    std::vector<std::string> moveKeys;   // right, down, left, up
};

// One start-up phase the game reported: where it ended, in seconds from the fork.
struct Phase {
    std::string name;
    double end = 0;
};

struct RunFigures {
    double startWall = 0;    // seconds from the fork to the first frame seen
    double startCpu = 0;     // CPU seconds of the program by then
    double idleCpu = 0;      // percent of a core, program, on the first screen (the game plays its title song)
    double idleServer = 0;   // percent of a core, X server
    double idleSilent = 0;   // percent of a core, program less its audio thread
    double minimisedCpu = 0;     // percent of a core, program, minimised on the first screen
    double minimisedSilent = 0;  // the same less its audio thread
    double playCpu = 0;      // percent of a core, program
    double playServer = 0;   // percent of a core, X server
    double playSilent = 0;   // percent of a core, program less its audio thread (the play song)
    double peakMib = 0;      // VmHWM at the end
    std::vector<Phase> phases;  // the game's start-up phases, in the order reported
};

void PrintUsage(FILE* out) {
    std::fprintf(out,
                 "usage: tesseram-game-bench [options]\n"
                 "  --runs N          runs of each program, alternating (default 5)\n"
                 "  --idle SECONDS    CPU measured idle on the first screen, and again minimised\n"
                 "                    (default 10 each)\n"
                 "  --play SECONDS    CPU measured while the cursor moves in 20x20 play (default 10)\n"
                 "  --game PATH       the game (default the build's tesseram)\n"
                 "  --assets DIR      its assets (default the build's game/)\n"
                 "  --peer PATH       the GTK peer (default /usr/games/sgt-pattern, skipped if missing)\n"
                 "  --peer-puzzle ID  the peer's puzzle (default 20x20#1)\n"
                 "  --no-peer         the game alone\n"
                 "  --system-audio    the game plays to the real audio output (default: SDL's dummy\n"
                 "                    output, which still runs the synthesizer in real time)\n"
                 "  --shots DIR       save each window in play as DIR/<program>-<run>.ppm\n"
                 "Needs Xvfb, openbox and xdotool.\n");
}

std::optional<double> ParseNumber(const char* text, double low, double high) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

// False, after saying why, on anything it does not understand.
bool ParseOptions(int argc, char** argv, Options& options, bool& helpOnly) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            helpOnly = true;
            return true;
        }
        if (name == "--no-peer") {
            options.withPeer = false;
            continue;
        }
        if (name == "--system-audio") {
            options.systemAudio = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "tesseram-game-bench: %s needs a value\n", name.c_str());
            return false;
        }
        const char* value = argv[++i];
        std::optional<double> number;
        if (name == "--runs" && (number = ParseNumber(value, 1, 1000)) && *number == std::floor(*number)) {
            options.runs = static_cast<int>(*number);
        } else if (name == "--idle" && (number = ParseNumber(value, 1, 3600))) {
            options.idleSeconds = *number;
        } else if (name == "--play" && (number = ParseNumber(value, 1, 3600))) {
            options.playSeconds = *number;
        } else if (name == "--game") {
            options.game = value;
        } else if (name == "--assets") {
            options.assets = value;
        } else if (name == "--peer") {
            options.peer = value;
        } else if (name == "--peer-puzzle") {
            options.peerPuzzle = value;
        } else if (name == "--shots") {
            options.shots = value;
        } else {
            std::fprintf(stderr, "tesseram-game-bench: bad option or value: %s %s\n", name.c_str(), value);
            return false;
        }
    }
    return true;
}

// Sleeps, waking early when the bench is asked to stop.
void SleepSeconds(double seconds) {
    auto deadline = BenchClock::now() + std::chrono::duration<double>(seconds);
    while (!stopRequested && BenchClock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

double SecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

std::vector<std::string> Press(const std::string& key, double afterSeconds = GapSeconds) {
    return {"keydown", key, "sleep", std::to_string(PressSeconds), "keyup", key, "sleep", std::to_string(afterSeconds)};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Presses that go round a square of six cells a side, for about the given time.
std::vector<std::string> CursorRounds(const std::vector<std::string>& moveKeys, double seconds) {
    int presses = static_cast<int>(seconds / (PressSeconds + GapSeconds));
    std::vector<std::string> arguments;
    for (int n = 0; n < presses; ++n) Append(arguments, Press(moveKeys[(n / 6) % 4]));
    return arguments;
}

Subject GameSubject(const Options& options, const std::string& folder) {
    Subject game;
    game.name = "Tesseram";
    game.launch.argv = {options.game};
    // A folder of its own for the display mode and progress, so the bench sees
    // a first start every time and leaves the player's files alone.
    // It writes its start-up phases to its log.
    game.launch.environment = {"TESSERAM_DATA_DIR=" + options.assets, "XDG_CONFIG_HOME=" + folder + "/config",
                               "XDG_DATA_HOME=" + folder + "/data", "TESSERAM_STARTUP_PHASES=1"};
    if (!options.systemAudio) game.launch.environment.push_back("SDL_AUDIODRIVER=dummy");
    game.launch.workingDir = folder;
    game.launch.logPath = folder + "/tesseram";
    // Title: start; category: the first; puzzle grid: down to the 20 by 20 row, choose.
    Append(game.reachPlay, Press("j", 1.5));
    Append(game.reachPlay, Press("j", 1.5));
    for (int row = 0; row < 3; ++row) Append(game.reachPlay, Press("z", 0.15));
    Append(game.reachPlay, Press("j", 2.0));
    game.moveKeys = {"s", "z", "a", "w"};
    return game;
}

Subject PeerSubject(const Options& options, const std::string& folder) {
    Subject peer;
    peer.name = std::filesystem::path(options.peer).filename().string();
    peer.launch.argv = {options.peer, options.peerPuzzle};
    // No accessibility bus on the virtual display: GTK would wait for one.
    peer.launch.environment = {"XDG_CONFIG_HOME=" + folder + "/config", "NO_AT_BRIDGE=1"};
    peer.launch.workingDir = folder;
    peer.launch.logPath = folder + "/peer";
    peer.moveKeys = {"Right", "Down", "Left", "Up"};
    return peer;
}

// SDL names its audio threads so: the game's music and effects are mixed there.
constexpr const char* AudioThreadPrefix = "SDLAudio";

// CPU of the program, of its audio thread and of the X server, in percent of
// a core, over a span.
struct CpuSpan {
    pid_t program;
    pid_t server;
    BenchClock::time_point start = BenchClock::now();
    std::optional<double> programStart = ProcessCpuSeconds(program);
    std::optional<double> audioStart = ThreadsCpuSeconds(program, AudioThreadPrefix);
    std::optional<double> serverStart = ProcessCpuSeconds(server);

    bool Finish(double& programPercent, double& serverPercent, double* silentPercent = nullptr) const {
        double wall = SecondsSince(start);
        auto programEnd = ProcessCpuSeconds(program);
        auto audioEnd = ThreadsCpuSeconds(program, AudioThreadPrefix);
        auto serverEnd = ProcessCpuSeconds(server);
        if (!programStart || !programEnd || !serverStart || !serverEnd || wall <= 0) return false;
        programPercent = 100 * (*programEnd - *programStart) / wall;
        serverPercent = 100 * (*serverEnd - *serverStart) / wall;
        if (silentPercent != nullptr) {
            if (!audioStart || !audioEnd) return false;
            *silentPercent = programPercent - 100 * (*audioEnd - *audioStart) / wall;
        }
        return true;
    }
};

// The start-up phases in the program's log ("startup-phase NAME SECONDS", the
// seconds of the bench's own clock), as seconds from the fork.
std::vector<Phase> ReadPhases(const std::string& logPath, BenchClock::time_point started) {
    const double fork = std::chrono::duration<double>(started.time_since_epoch()).count();
    std::vector<Phase> phases;
    std::ifstream log(logPath);
    std::string line;
    while (std::getline(log, line)) {
        char name[64];
        double seconds = 0;
        if (std::sscanf(line.c_str(), "startup-phase %63s %lf", name, &seconds) != 2) continue;
        // The first line of a phase counts.
        if (std::none_of(phases.begin(), phases.end(), [&](const Phase& p) { return p.name == name; })) {
            phases.push_back({name, seconds - fork});
        }
    }
    return phases;
}

// One run of one program. False, after saying why, when it failed.
bool RunOnce(const VirtualDisplay& display, const Subject& subject, const Options& options, int run,
             RunFigures& figures) {
    // Each run's output in a file of its own, kept when a run fails.
    Launch launch = subject.launch;
    launch.logPath += "-" + std::to_string(run) + ".log";
    auto fail = [&](const char* what) {
        std::fflush(stdout);
        std::fprintf(stderr, "  %s, run %d: %s (its output: %s)\n", subject.name.c_str(), run, what,
                     launch.logPath.c_str());
        return false;
    };
    // 1. Start-up: from the fork until its window shows something other than
    //    one flat colour, polled every 2 ms.
    BenchClock::time_point started;
    pid_t pid = StartProgram(display, launch, started);
    if (pid < 0) return fail("could not start");
    unsigned long window = 0;
    bool shown = false;
    while (!shown && !stopRequested) {
        if (!ProgramRunning(pid)) return fail("ended during start-up");
        if (SecondsSince(started) > FirstFrameTimeout) {
            StopProgram(pid, 5);
            return fail("no frame within 30 seconds");
        }
        // Looked up every time: a program may replace its window while it
        // starts (SDL does when the renderer needs another kind of window).
        window = FindProgramWindow(display, pid);
        if (window != 0) shown = WindowShowsContent(display, window);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    figures.startWall = SecondsSince(started);
    figures.startCpu = ProcessCpuSeconds(pid).value_or(0);
    FocusWindow(display, window);
    bool measured = true;
    // 2. Idle on the first screen, then minimised, then shown again.
    SleepSeconds(SettleSeconds);
    CpuSpan idle{pid, display.server};
    SleepSeconds(options.idleSeconds);
    measured = measured && idle.Finish(figures.idleCpu, figures.idleServer, &figures.idleSilent);
    double server = 0;
    if (!stopRequested) RunXdotool(display, {"windowminimize", "--sync", std::to_string(window)});
    SleepSeconds(SettleSeconds);
    CpuSpan minimised{pid, display.server};
    SleepSeconds(options.idleSeconds);
    measured = measured && minimised.Finish(figures.minimisedCpu, server, &figures.minimisedSilent);
    if (!stopRequested) RunXdotool(display, {"windowactivate", "--sync", std::to_string(window)});
    SleepSeconds(SettleSeconds);
    // 3. To 20 by 20 play, then the cursor goes round and round.
    if (!subject.reachPlay.empty() && !stopRequested) RunXdotool(display, subject.reachPlay);
    SleepSeconds(SettleSeconds);
    CpuSpan play{pid, display.server};
    if (!stopRequested) RunXdotool(display, CursorRounds(subject.moveKeys, options.playSeconds));
    measured = measured && play.Finish(figures.playCpu, figures.playServer, &figures.playSilent);
    if (!options.shots.empty()) {
        std::string path = options.shots + "/" + subject.name + "-" + std::to_string(run) + ".ppm";
        if (!SaveWindowPicture(display, window, path)) std::fprintf(stderr, "  could not write %s\n", path.c_str());
    }
    // 4. Peak memory over the whole session.
    auto peak = ProcessPeakResidentMib(pid);
    bool stillRunning = ProgramRunning(pid);
    StopProgram(pid, 5);
    if (stopRequested) return false;
    if (!stillRunning) return fail("ended before the measurements were done");
    if (!measured || !peak) return fail("its figures could not be read from /proc");
    figures.peakMib = *peak;
    figures.phases = ReadPhases(launch.logPath, started);
    return true;
}

// A target for the game's median: at most so many times the peer's, or at
// most so much whatever the peer does (0 for none).
struct Target {
    double ratio = 0;
    double value = 0;
};

struct Measure {
    const char* label;
    const char* unit;
    double RunFigures::*field;
    int decimals;
    Target target;
};

const Measure Measures[] = {
    {"Start-up to first frame, wall", "s", &RunFigures::startWall, 2, {1.2, 0}},
    {"Start-up to first frame, CPU", "s", &RunFigures::startCpu, 2, {}},
    {"CPU idle on the first screen", "%", &RunFigures::idleCpu, 1, {0, 1.5}},
    {"  less the audio thread", "%", &RunFigures::idleSilent, 1, {0, 0.5}},
    {"  X server meanwhile", "%", &RunFigures::idleServer, 1, {}},
    {"CPU idle minimised", "%", &RunFigures::minimisedCpu, 1, {}},
    {"  less the audio thread", "%", &RunFigures::minimisedSilent, 1, {0, 0.2}},
    {"CPU in 20x20 play, cursor moving", "%", &RunFigures::playCpu, 1, {0, 2}},
    {"  less the audio thread", "%", &RunFigures::playSilent, 1, {}},
    {"  X server meanwhile", "%", &RunFigures::playServer, 1, {}},
    {"Peak resident memory (VmHWM)", "MiB", &RunFigures::peakMib, 1, {1.5, 0}},
};

// Pads to a width in characters, not bytes: the dash is three bytes of UTF-8.
std::string Cell(const std::string& text, size_t width) {
    size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

std::vector<double> Column(const std::vector<RunFigures>& runs, double RunFigures::*field) {
    std::vector<double> values;
    for (const RunFigures& figures : runs) values.push_back(figures.*field);
    return values;
}

std::string Figure(double value, const Measure& measure) {
    if (std::isnan(value)) return "—";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", measure.decimals, value, measure.unit);
    return text;
}

void PrintProgramTable(const std::string& name, const std::vector<RunFigures>& runs) {
    std::printf("\n%s, %zu runs:\n\n", name.c_str(), runs.size());
    std::printf("| %-34s | %-10s | %-10s | %-10s |\n", "Measure", "Median", "Lowest", "Highest");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(12, '-').c_str());
    for (const Measure& measure : Measures) {
        std::vector<double> values = Column(runs, measure.field);
        double low = values.empty() ? std::nan("") : *std::min_element(values.begin(), values.end());
        double high = values.empty() ? std::nan("") : *std::max_element(values.begin(), values.end());
        std::printf("| %-34s | %s | %s | %s |\n", measure.label, Cell(Figure(Median(values), measure), 10).c_str(),
                    Cell(Figure(low, measure), 10).c_str(), Cell(Figure(high, measure), 10).c_str());
    }
}

void PrintComparison(const std::string& gameName, const std::vector<RunFigures>& game, const std::string& peerName,
                     const std::vector<RunFigures>& peer) {
    std::printf("\nMedians side by side (ratio: %s / %s):\n\n", gameName.c_str(), peerName.c_str());
    std::printf("| %-34s | %-10s | %-12s | %-7s | %-16s |\n", "Measure", gameName.c_str(), peerName.c_str(), "Ratio",
                "Target");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(12, '-').c_str(),
                std::string(14, '-').c_str(), std::string(9, '-').c_str(), std::string(18, '-').c_str());
    for (const Measure& measure : Measures) {
        double ours = Median(Column(game, measure.field));
        double theirs = Median(Column(peer, measure.field));
        // A ratio to a figure that rounds to nothing says nothing.
        std::string ratio = "—";
        bool hasRatio = !std::isnan(ours) && !std::isnan(theirs) && theirs >= 0.5 * std::pow(10.0, -measure.decimals);
        if (hasRatio) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2fx", ours / theirs);
            ratio = text;
        }
        std::string target;
        char text[64];
        if (measure.target.ratio > 0 && hasRatio) {
            std::snprintf(text, sizeof text, "<= %.1fx: %s", measure.target.ratio,
                          ours <= measure.target.ratio * theirs ? "met" : "missed");
            target = text;
        } else if (measure.target.value > 0 && !std::isnan(ours)) {
            std::snprintf(text, sizeof text, "<= %g %s: %s", measure.target.value, measure.unit,
                          ours <= measure.target.value ? "met" : "missed");
            target = text;
        }
        std::printf("| %-34s | %s | %s | %s | %s |\n", measure.label, Cell(Figure(ours, measure), 10).c_str(),
                    Cell(Figure(theirs, measure), 12).c_str(), Cell(ratio, 7).c_str(), Cell(target, 16).c_str());
    }
}

// The game's start-up phases: the median of where each ended, counted from
// the fork, and of its own length (from the end of the phase before it).
void PrintPhases(const std::string& name, const std::vector<RunFigures>& runs) {
    if (runs.empty() || runs.front().phases.empty()) return;
    std::printf("\n%s start-up phases, medians of %zu runs:\n\n", name.c_str(), runs.size());
    std::printf("| %-34s | %-10s | %-10s |\n", "Phase", "Ends at", "Takes");
    std::printf("|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str());
    const std::vector<Phase>& order = runs.front().phases;
    for (size_t i = 0; i < order.size(); ++i) {
        std::vector<double> ends;
        std::vector<double> lengths;
        for (const RunFigures& figures : runs) {
            for (size_t k = 0; k < figures.phases.size(); ++k) {
                if (figures.phases[k].name != order[i].name) continue;
                ends.push_back(figures.phases[k].end);
                lengths.push_back(figures.phases[k].end - (k == 0 ? 0 : figures.phases[k - 1].end));
            }
        }
        char end[32];
        char length[32];
        std::snprintf(end, sizeof end, "%.3f s", Median(ends));
        std::snprintf(length, sizeof length, "%.3f s", Median(lengths));
        std::printf("| %-34s | %s | %s |\n", order[i].name.c_str(), Cell(end, 10).c_str(), Cell(length, 10).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool helpOnly = false;
    if (!ParseOptions(argc, argv, options, helpOnly)) {
        PrintUsage(stderr);
        return 2;
    }
    if (helpOnly) {
        PrintUsage(stdout);
        return 0;
    }
    // 1. What runs: the game must be there; the peer only when installed.
    if (access(options.game.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "tesseram-game-bench: no game at %s (build the tesseram target)\n", options.game.c_str());
        return 1;
    }
    if (access((options.assets + "/bitmap.png").c_str(), R_OK) != 0) {
        std::fprintf(stderr, "tesseram-game-bench: no assets in %s\n", options.assets.c_str());
        return 1;
    }
    if (options.withPeer && access(options.peer.c_str(), X_OK) != 0) {
        std::printf("%s is not installed (Debian package sgt-puzzles): the game alone.\n", options.peer.c_str());
        options.withPeer = false;
    }
    if (access("/usr/bin/xdotool", X_OK) != 0) {
        std::fprintf(stderr, "tesseram-game-bench: needs /usr/bin/xdotool (Debian package xdotool)\n");
        return 1;
    }
    char folderTemplate[] = "/tmp/tesseram-game-bench-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        std::fprintf(stderr, "tesseram-game-bench: no temporary folder: %s\n", std::strerror(errno));
        return 1;
    }
    std::string folder = folderTemplate;
    Subject game = GameSubject(options, folder);
    Subject peer = PeerSubject(options, folder);
    // 2. The display, and a clean end on Ctrl-C.
    signal(SIGINT, RequestStop);
    signal(SIGTERM, RequestStop);
    VirtualDisplay display;
    std::string error;
    if (!StartVirtualDisplay(display, error)) {
        std::fprintf(stderr, "tesseram-game-bench: %s\n", error.c_str());
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::printf("Xvfb %s with openbox; %d runs each, alternating; %.0f s idle, %.0f s of 20x20 play\n",
                display.name.c_str(), options.runs, options.idleSeconds, options.playSeconds);
    std::printf("Tesseram: %s (audio: %s)\n", options.game.c_str(),
                options.systemAudio ? "system output" : "SDL dummy output");
    if (options.withPeer) std::printf("Peer: %s %s\n", options.peer.c_str(), options.peerPuzzle.c_str());
    std::fflush(stdout);
    // 3. The runs, the game then the peer each time.
    std::vector<RunFigures> gameRuns;
    std::vector<RunFigures> peerRuns;
    bool anyFailed = false;
    for (int run = 1; run <= options.runs && !stopRequested; ++run) {
        std::printf("run %d of %d ...\n", run, options.runs);
        std::fflush(stdout);
        RunFigures figures;
        if (RunOnce(display, game, options, run, figures)) gameRuns.push_back(figures);
        else anyFailed = true;
        if (options.withPeer && !stopRequested) {
            if (RunOnce(display, peer, options, run, figures)) peerRuns.push_back(figures);
            else anyFailed = true;
        }
    }
    StopVirtualDisplay(display);
    // 4. The tables.
    PrintProgramTable(game.name, gameRuns);
    PrintPhases(game.name, gameRuns);
    if (options.withPeer) {
        PrintProgramTable(peer.name, peerRuns);
        PrintComparison(game.name, gameRuns, peer.name, peerRuns);
    }
    std::printf("\nStart-up: from the fork until the window first shows more than one colour; the game's\n"
                "phases as it stamped them, in the order they ended (main: its first step; first-frame: its\n"
                "first present). CPU: user and system time of all the program's threads over wall time, in\n"
                "percent of one core. The first screen is the game's title with its song playing (the\n"
                "first screen's target is the one for music playing); less the audio thread is what the\n"
                "game costs apart from its music (the targets for music off). Minimised is on the first\n"
                "screen.\n");
    if (anyFailed || stopRequested) {
        std::printf("Some runs did not finish; their output is kept in %s\n", folder.c_str());
        return 1;
    }
    std::filesystem::remove_all(folder);
    return 0;
}
