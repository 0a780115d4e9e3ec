// Every reader of the game and its tools against what a player's folders may
// hold instead of a file: a folder, a pipe, a socket, a device, a dangling
// link, a loop of links and a 4 GB sparse file. Each reader gives its outcome
// within a second, never blocking and never reading more than its format uses.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/renderer/sdl_renderer.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/file_read.h"
#include "puzzle/progress_file.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

enum class Hostile { Folder, Pipe, Socket, DevZero, DanglingLink, LinkLoop, SparseFile };

struct HostileCase {
    const char* name;
    Hostile kind;
    FileOutcome outcome;  // of the reader when a longer file is refused
};

constexpr HostileCase HostileCases[] = {
    {"folder", Hostile::Folder, FileOutcome::Folder},
    {"pipe", Hostile::Pipe, FileOutcome::Pipe},
    {"socket", Hostile::Socket, FileOutcome::Socket},
    {"/dev/zero", Hostile::DevZero, FileOutcome::Device},
    {"dangling link", Hostile::DanglingLink, FileOutcome::Missing},
    {"link loop", Hostile::LinkLoop, FileOutcome::LinkLoop},
    {"4 GB sparse file", Hostile::SparseFile, FileOutcome::TooBig},
};

// Puts the hostile thing at path (whose folder exists), replacing what was there.
void MakeHostile(const fs::path& path, Hostile kind) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (kind) {
    case Hostile::Folder:
        fs::create_directory(path);
        break;
    case Hostile::Pipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
    case Hostile::Socket: {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
        break;
    }
    case Hostile::DevZero:
        fs::create_symlink("/dev/zero", path);
        break;
    case Hostile::DanglingLink:
        fs::create_symlink("nowhere", path);
        break;
    case Hostile::LinkLoop:
        fs::create_symlink(path.filename().string() + ".other", path);
        fs::create_symlink(path.filename(), path.string() + ".other");
        break;
    case Hostile::SparseFile:
        std::ofstream{path};
        fs::resize_file(path, 4ull << 30);
        break;
    }
}

// Runs check in a child process: its status (0 when the outcome was the right
// one), or -1 when it had not finished within a second and was killed.
int StatusWithinASecond(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child == 0) _exit(check() ? 0 : 1);
    for (int waited = 0; waited < 100; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// tesseram-solve, built beside the tests.
fs::path SolveTool() { return fs::read_symlink("/proc/self/exe").parent_path() / "tesseram-solve"; }

// Runs tesseram-solve on path with its output in out and err; true when it
// exits with status 2 and says why on one line of err.
bool SolveRefuses(const fs::path& path, const char* reason) {
    pid_t child = fork();
    if (child == 0) {
        int out = open("solve.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("solve.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        execl(SolveTool().c_str(), "tesseram-solve", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in("solve.err");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool oneLine = !text.empty() && text.find('\n') == text.size() - 1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 2 && oneLine && text.find(reason) != std::string::npos;
}

class HostilePaths : public ::testing::TestWithParam<HostileCase> {
protected:
    WorkingDirectory dir;
    void SetUp() override { fs::create_directory("edit"); }
};

TEST_P(HostilePaths, TheFileReaderNamesIt) {
    const HostileCase& c = GetParam();
    MakeHostile("thing", c.kind);
    EXPECT_EQ(StatusWithinASecond([&] {
                  std::vector<uint8_t> bytes;
                  return ReadFileBytes("thing", 1 << 16, LongFile::Refuse, bytes) == c.outcome && bytes.empty();
              }),
              0);
    EXPECT_EQ(StatusWithinASecond([&] { return CheckFile("thing", 1 << 16) == c.outcome; }), 0);
    // A format that ignores what follows its bytes reads the start of a big file.
    FileOutcome cut = c.kind == Hostile::SparseFile ? FileOutcome::Read : c.outcome;
    EXPECT_EQ(StatusWithinASecond([&] {
                  std::vector<uint8_t> bytes;
                  return ReadFileBytes("thing", 62, LongFile::Cut, bytes) == cut && bytes.size() == (c.kind == Hostile::SparseFile ? 62u : 0u);
              }),
              0);
}

TEST_P(HostilePaths, TheAssetLoaderRefusesIt) {
    const std::string atlas = std::string("game/") + AtlasName;
    MakeHostile(atlas, GetParam().kind);
    EXPECT_EQ(StatusWithinASecond([&] { return LoadImageFile(atlas, MaxImageBytes) == nullptr; }), 0);
}

TEST_P(HostilePaths, TheDisplayModeReaderStartsInAWindow) {
    MakeHostile(DisplayModePath(GameState{}), GetParam().kind);
    EXPECT_EQ(StatusWithinASecond([] {
                  GameState state;
                  ReadDisplayMode(state);
                  return state.settings.fullscreenSetting == 0 && state.settings.fullscreenActive == 0;
              }),
              0);
}

TEST_P(HostilePaths, ThePuzzleReaderCountsItMissing) {
    const HostileCase& c = GetParam();
    const GameState state;
    MakeHostile(UserPuzzlePath(state, 0), c.kind);
    // The puzzle file's format ignores bytes after the 62nd: a huge file is the
    // empty puzzle its first bytes make, read at once.
    const bool reads = c.kind == Hostile::SparseFile;
    EXPECT_EQ(StatusWithinASecond([&] {
                  UserPuzzle puzzle;
                  return ReadUserPuzzleFile(UserPuzzlePath(state, 0), puzzle) == reads && UserPuzzleExists(state, 0) == reads;
              }),
              0);
}

TEST_P(HostilePaths, TheProgressReaderClearsNothing) {
    MakeHostile(ProgressPath(GameState{}), GetParam().kind);
    EXPECT_EQ(StatusWithinASecond([] {
                  GameState state;
                  ReadProgress(state);
                  for (const auto& category : state.progress.puzzleState) {
                      for (int entry : category) {
                          if (entry != 0) return false;
                      }
                  }
                  return true;
              }),
              0);
}

TEST_P(HostilePaths, TheSolverRefusesItWithStatusTwo) {
    const HostileCase& c = GetParam();
    MakeHostile("thing.txt", c.kind);
    EXPECT_EQ(StatusWithinASecond([&] { return SolveRefuses("thing.txt", FileOutcomeText(c.outcome)); }), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostilePaths, ::testing::ValuesIn(HostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

}  // namespace
