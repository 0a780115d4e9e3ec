// Broken files read at start-up: a broken atlas ends start-up with the graphics
// message naming the file and exit code 1; a broken display-mode file gives window mode and the
// game runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/main_loop.h"
#include "platform/scripted/scripted_devices.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Replaces game/NAME (a link to the built asset) with a file of the given bytes.
void Replace(const std::string& name, const std::string& bytes) {
    fs::path path = fs::path("game") / name;
    // Removing first drops the link itself, so the write below makes a plain file in game/ instead
    // of writing through the link into the built asset.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string BuiltAtlasBytes() {
    // Follows the link to the built atlas, read before any case breaks it, so the truncated and
    // header-only cases are cut from real PNG bytes.
    std::ifstream in(fs::read_symlink("game/bitmap.png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FaultStartUpTest : public ScriptedGameTest {};

TEST_F(FaultStartUpTest, BrokenAtlasEndsStartUpWithTheGraphicsMessage) {
    std::string png = BuiltAtlasBytes();
    // A file well past 64 bytes keeps the halved cut and the 64-byte cut distinct from each other
    // and from the whole file.
    ASSERT_GT(png.size(), 1000u);
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"missing", [] { fs::remove("game/bitmap.png"); }},
        {"empty", [] { Replace("bitmap.png", ""); }},
        {"truncated", [&] { Replace("bitmap.png", png.substr(0, png.size() / 2)); }},
        {"header only", [&] { Replace("bitmap.png", png.substr(0, 64)); }},
        {"garbage", [] { Replace("bitmap.png", std::string(5000, '\x5a')); }},
        {"a directory", [] {
             fs::remove("game/bitmap.png");
             fs::create_directory("game/bitmap.png");
         }},
    };
    for (const Case& c : cases) {
        // Each case runs in its own working directory, so the damage done by one case is not seen
        // by the next.
        WorkingDirectory fresh;
        c.breakIt();
        ResetScriptedDevices();
        GameState s;
        Platform p;
        EXPECT_EQ(GameMain(s, p), 1) << c.name;
        EXPECT_EQ(Scripted().messageCaption, StartupFailureCaption(GameState{})) << c.name;
        // rfind with position 0 only matches at the start, so the message must begin with the
        // Japanese graphics line; the find below then needs the path somewhere in the text.
        EXPECT_EQ(Scripted().messageText.rfind(TextOf(LanguageJapanese, GraphicsStep.line), 0), 0u) << c.name;
        EXPECT_NE(Scripted().messageText.find("game/bitmap.png"), std::string::npos) << c.name;
        // A start-up that fails on the atlas leaves no graphics device behind.
        EXPECT_EQ(p.graphics.device, nullptr) << c.name;
    }
}

TEST_F(FaultStartUpTest, BrokenDisplayModeFileStartsInAWindow) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    // Each case leaves window.dat as something that cannot be read as a mode: a folder, bytes of
    // no valid mode, or a link to nothing.
    const Case cases[] = {
        {"a directory", [] { fs::create_directory("game/window.dat"); }},
        {"garbage", [] { Replace("window.dat", "\x7f\x45\x4c\x46garbage"); }},
        {"a dangling link", [] { fs::create_symlink("/nonexistent/window.dat", "game/window.dat"); }},
    };
    for (const Case& c : cases) {
        WorkingDirectory fresh;
        c.breakIt();
        ResetScriptedDevices();
        GameState s;
        Platform p;
        // Start-up still succeeds, and both the saved setting and the active mode fall back to 0,
        // the window.
        ASSERT_TRUE(StartUp(s, p)) << c.name;
        EXPECT_EQ(s.settings.fullscreenSetting, 0) << c.name;
        EXPECT_EQ(s.settings.fullscreenActive, 0) << c.name;
        // Ten frames show the game keeps running into the title scene rather than stopping after
        // start-up.
        for (int i = 0; i < 10; ++i) RunFrame(s, p);
        EXPECT_EQ(s.machine.scene, SceneTitle) << c.name;
        // Releases the platform before the next case builds a new one.
        Cleanup(p);
    }
}

}  // namespace
