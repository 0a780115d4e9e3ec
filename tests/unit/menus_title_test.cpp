// The title menu's display-mode item writes game/window.dat: the new setting as
// one byte, toggled back only after the cursor has moved away and back, and a
// file that cannot be written leaves the setting as the file holds it, with a
// notice that says the switch was not kept.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenes/title/title_scene.h"
#include "test_support.h"

namespace {

std::string WindowFile() {
    std::ifstream in("game/window.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TitleDisplayModeTest : public ScriptedGameTest {
protected:
    // One frame with exactly these inputs held; presses are freed on release
    // as the sampling frees them.
    void Frame(bool up, bool down, bool confirm) {
        const uint32_t held = (up ? InputUp : 0u) | (down ? InputDown : 0u) | (confirm ? InputConfirm : 0u);
        state->input.held = held;
        state->input.taken &= held;
        Update();
    }
};

}  // namespace

TEST_F(TitleDisplayModeTest, TheFileHoldsTheNewSettingAsOneByte) {
    state->title.titleCursor = 3;
    Frame(false, false, true);
    EXPECT_EQ(state->title.titleStep, 9);
    EXPECT_EQ(WindowFile(), std::string(1, '\1'));

    // A second confirm without moving does nothing.
    Frame(false, false, false);
    Frame(false, false, true);
    EXPECT_EQ(state->settings.fullscreenSetting, 1);

    // Away and back: the opposite value.
    Frame(false, false, false);
    Frame(false, true, false);
    Frame(true, false, false);
    EXPECT_EQ(state->title.titleCursor, 3);
    Frame(false, false, true);
    EXPECT_EQ(WindowFile(), std::string(1, '\0'));
    EXPECT_EQ(state->settings.fullscreenActive, 0);
}

TEST_F(TitleDisplayModeTest, AFailedWriteIsTakenBackAndSaidInTheNotice) {
    std::filesystem::create_directory("game/window.dat");
    state->title.titleCursor = 3;
    Frame(false, false, true);
    EXPECT_EQ(state->settings.fullscreenSetting, 0) << "the next start keeps the mode the file holds";
    EXPECT_EQ(state->title.titleStep, 9);
    EXPECT_EQ(state->title.displayModeFailure, WriteFailed);
    ASSERT_EQ(Scripted().sounds.size(), 1u);
    EXPECT_EQ(Scripted().sounds[0], SoundDecision);
}
