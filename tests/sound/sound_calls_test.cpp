// The game's sound calls on SDL's dummy audio device: start-up with the ten
// files, a missing or unreadable file, start-up failures, the playback trace.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/sound/sound_bank.h"

namespace fs = std::filesystem;

// The platform's trace facility, recorded for the tests.
static std::vector<std::string> traces;
void TraceError(const char* file, int line, const char* message) {
    traces.push_back(std::string(file) + "(" + std::to_string(line) + "): " + message);
}

namespace {

// A fresh working directory whose game/ holds copies of the built sounds.
class SoundCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tesseram-sound-XXXXXX";
        dir_ = mkdtemp(pattern);
        fs::create_directory(dir_ / "game");
        const char* assets = std::getenv("TESSERAM_ASSETS");
        ASSERT_NE(assets, nullptr);
        for (const char* name : SoundFileNames) {
            fs::copy_file(fs::path(assets) / name, dir_ / "game" / name);
        }
        previous_ = fs::current_path();
        fs::current_path(dir_);
        traces.clear();
        sound.reset();
        failure = {};
    }
    void TearDown() override {
        CleanupSound(sound);
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    void Replace(const std::string& name, const std::string& contents) {
        std::ofstream(dir_ / name, std::ios::binary) << contents;
    }
    PlatformHandle<SoundEngine> sound;
    StartupFailureReport failure;  // what a failed start-up reports

private:
    fs::path dir_, previous_;
};

}  // namespace

TEST_F(SoundCallsTest, LoadsEverySoundAndReleasesThemAtCleanup) {
    ASSERT_TRUE(InitSound(sound, "game/", failure));
    ASSERT_NE(sound, nullptr);
    for (int n = 0; n < SoundCount; ++n) {
        ASSERT_NE(sound->segments[n], nullptr) << n;
        EXPECT_EQ(sound->segments[n]->isSong, n < 2) << n;
    }
    for (int n = 0; n < SoundCount; ++n) StartSound(sound.get(), n);
    StopAllSound(sound.get());
    CleanupSound(sound);
    EXPECT_EQ(sound, nullptr);
    EXPECT_TRUE(traces.empty());
}

TEST_F(SoundCallsTest, MissingOrUnreadableFilesLeaveOnlyThoseSoundsSilent) {
    std::filesystem::remove("game/wave08.wav");
    Replace("game/music1.mid", "not a song");
    Replace("game/wave03.wav", "RIFF");
    ASSERT_TRUE(InitSound(sound, "game/", failure));
    for (int n = 0; n < SoundCount; ++n) {
        bool silent = n == 1 || n == 3 || n == 8;
        EXPECT_EQ(sound->segments[n] == nullptr, silent) << n;
    }
    // Playing them does nothing and reports nothing; the others still play.
    // (The audio thread is held so the requests stay visible.)
    SDL_LockAudioDevice(sound->device);
    StartSound(sound.get(), 8);
    StartSound(sound.get(), 1);
    StartSound(sound.get(), 3);
    EXPECT_EQ(sound->mixer->mailbox.effectCount, 0);
    EXPECT_FALSE(sound->mixer->mailbox.songRequested);
    StartSound(sound.get(), 2);
    StartSound(sound.get(), 0);
    EXPECT_EQ(sound->mixer->mailbox.effectCount, 1);
    EXPECT_TRUE(sound->mixer->mailbox.songRequested);
    SDL_UnlockAudioDevice(sound->device);
    EXPECT_TRUE(traces.empty());
}

// A pipe, a device or a folder in a sound's place is never read: that sound
// stays silent and standard error names its file, once.
TEST_F(SoundCallsTest, ASoundThatCannotBeReadIsNamedOnStandardErrorOnce) {
    fs::remove("game/wave05.wav");
    ASSERT_EQ(mkfifo("game/wave05.wav", 0644), 0);
    fs::remove("game/music0.mid");
    fs::create_symlink("/dev/zero", "game/music0.mid");
    fs::remove("game/wave09.wav");
    fs::create_directory("game/wave09.wav");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(InitSound(sound, "game/", failure));
    const std::string said = testing::internal::GetCapturedStderr();
    const std::pair<int, const char*> silent[] = {
        {5, "game/wave05.wav stays silent: is a pipe"},
        {0, "game/music0.mid stays silent: is a device"},
        {9, "game/wave09.wav stays silent: is a folder"},
    };
    for (const auto& [n, line] : silent) {
        EXPECT_EQ(sound->segments[n], nullptr) << n;
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said twice: " << said;
    }
    EXPECT_NE(sound->segments[2], nullptr);
    EXPECT_EQ(said.find("wave02"), std::string::npos) << said;
}

TEST_F(SoundCallsTest, StartUpFailsWhenASongEndsBeforeItsLoopEnd) {
    // A valid song of one quarter note: it cannot loop from 2920 to 27500.
    const unsigned char shortSong[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 3, 0,
                                       'M', 'T', 'r', 'k', 0, 0, 0, 5, 0x86, 0x00, 0xFF, 0x2F, 0x00};
    Replace("game/music1.mid", std::string(reinterpret_cast<const char*>(shortSong), sizeof shortSong));
    EXPECT_FALSE(InitSound(sound, "game/", failure));
    EXPECT_EQ(sound, nullptr);
}

TEST_F(SoundCallsTest, StartUpFailsWithoutAnAudioDevice) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bool result = InitSound(sound, "game/", failure);
    if (previous != nullptr) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(result);
    EXPECT_EQ(sound, nullptr);
}

TEST_F(SoundCallsTest, AFailedPlaybackWritesTheTraceLine) {
    ASSERT_TRUE(InitSound(sound, "game/", failure));
    // With the audio thread held, requests pile up: the seventeenth effect
    // before the next block has no voice and fails.
    SDL_LockAudioDevice(sound->device);
    for (int i = 0; i < EffectVoiceCount; ++i) StartSound(sound.get(), SoundCursor);
    EXPECT_TRUE(traces.empty());
    StartSound(sound.get(), SoundCursor);
    SDL_UnlockAudioDevice(sound->device);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].rfind("sdl_sound.cpp(", 0), 0u) << "the trace names its source file";
    EXPECT_NE(traces[0].find("再生に失敗"), std::string::npos);
}

// Every sound file, one at a time, missing, empty, cut in half or replaced by
// garbage: the game starts, that one sound is silent, the other nine load.
TEST_F(SoundCallsTest, EachBrokenFileSilencesOnlyItsOwnSound) {
    enum Damage { Missing, Empty, Truncated, Garbage };
    const char* damageNames[] = {"missing", "empty", "truncated", "garbage"};
    for (int n = 0; n < SoundCount; ++n) {
        const std::string file = std::string("game/") + SoundFileNames[n];
        std::ifstream in(file, std::ios::binary);
        std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        ASSERT_GT(original.size(), 64u) << file;
        for (Damage damage : {Missing, Empty, Truncated, Garbage}) {
            SCOPED_TRACE(file + " " + damageNames[damage]);
            switch (damage) {
                case Missing: fs::remove(file); break;
                case Empty: Replace(file, ""); break;
                case Truncated: Replace(file, original.substr(0, original.size() / 2)); break;
                case Garbage: Replace(file, std::string(original.size(), '\x93')); break;
            }
            ASSERT_TRUE(InitSound(sound, "game/", failure));
            for (int k = 0; k < SoundCount; ++k) EXPECT_EQ(sound->segments[k] == nullptr, k == n) << k;
            for (int k = 0; k < SoundCount; ++k) StartSound(sound.get(), k);
            CleanupSound(sound);
            Replace(file, original);
        }
    }
    EXPECT_TRUE(traces.empty());
}
