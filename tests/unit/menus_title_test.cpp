// The title menu's display-mode item writes game/window.dat: the new setting as
// one byte, toggled back only after the cursor has moved away and back, and a
// file that cannot be written still toggles the setting and shows the notice.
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

// One update with exactly these inputs held; latches clear on release as the
// sampling would clear them.
void Frame(GameState& state, bool up, bool down, bool confirm) {
    Held(state.input, InputUp) = up;
    Held(state.input, InputDown) = down;
    Held(state.input, InputConfirm) = confirm;
    if (!up) state.input.taken &= ~InputUp;
    if (!down) state.input.taken &= ~InputDown;
    if (!confirm) state.input.taken &= ~InputConfirm;
    UpdateTitle(state);
}

class TitleDisplayModeTest : public ScriptedGameTest {};

}  // namespace

TEST_F(TitleDisplayModeTest, TheFileHoldsTheNewSettingAsOneByte) {
    state->title.titleCursor = 3;
    Frame(*state, false, false, true);
    EXPECT_EQ(state->title.titleStep, 9);
    EXPECT_EQ(WindowFile(), std::string(1, '\1'));

    // A second confirm without moving does nothing.
    Frame(*state, false, false, false);
    Frame(*state, false, false, true);
    EXPECT_EQ(state->settings.fullscreenSetting, 1);

    // Away and back: the opposite value.
    Frame(*state, false, false, false);
    Frame(*state, false, true, false);
    Frame(*state, true, false, false);
    EXPECT_EQ(state->title.titleCursor, 3);
    Frame(*state, false, false, true);
    EXPECT_EQ(WindowFile(), std::string(1, '\0'));
    EXPECT_EQ(state->settings.fullscreenActive, 0);
}

TEST_F(TitleDisplayModeTest, AFailedWriteStillTogglesAndShowsTheNotice) {
    std::filesystem::create_directory("game/window.dat");
    state->title.titleCursor = 3;
    Frame(*state, false, false, true);
    RunPlatformRequests(*state, platform);
    EXPECT_EQ(state->settings.fullscreenSetting, 1);
    EXPECT_EQ(state->title.titleStep, 9);
    ASSERT_EQ(Scripted().sounds.size(), 1u);
    EXPECT_EQ(Scripted().sounds[0], SoundDecision);
}
