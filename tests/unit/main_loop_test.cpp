// The frame clock, the blink timer, the pacing rule, the background freeze,
// the wait for input on still screens and the start-up sequence's failures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/main_loop.h"
#include "game/input_frame.h"
#include "game/scene_machine.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/display_mode_file.h"
#include "play_test_support.h"
#include "scenes/play/hint.h"
#include "test_support.h"

namespace {

// Runs UpdateFrame after the scripted clock moved on by ms.
void Advance(GameState& state, uint32_t ms) {
    // The scripted clock moves first so that UpdateFrame measures exactly ms against the last tick
    // it recorded.
    Scripted().ticks += ms;
    UpdateFrame(state);
}

class FrameClockTest : public ScriptedGameTest {
protected:
    // Every frame test starts with the window in front, since a background window freezes the
    // scenes and the pacing, and with the last tick at the clock's current value, so the first
    // Advance measures only the milliseconds it is given.
    void SetUp() override {
        ScriptedGameTest::SetUp();
        state->devices.windowActive = true;
        state->clock.lastTick = Scripted().ticks;
    }
};

TEST_F(FrameClockTest, PacingMovesTheSleepOneMillisecondTowardSixtyFrames) {
    struct Case {
        int frames;
        uint32_t sleepBefore;
        uint32_t sleepAfter;
    };
    // The sleep moves at most one millisecond per measured second: fewer than sixty frames shorten
    // it (59 frames, 30 to 29), more lengthen it (120 frames, 30 to only 31), and it stays within
    // 5 to 50 ms.
    const Case cases[] = {
        {59, 30, 29}, {60, 30, 30}, {61, 30, 31}, {120, 30, 31},  // one step at most
        {1, 5, 5},    {59, 6, 5},                                  // never below 5
        {61, 50, 50}, {61, 49, 50},                                // never above 50
    };
    for (const Case& c : cases) {
        state->clock.sleepMs = c.sleepBefore;
        state->clock.frameCount = c.frames - 1;  // this frame completes the count
        // With 0.99 s in the window, the 20 ms frame crosses one second, so the measurement and
        // the pacing step happen on this very frame.
        state->clock.fpsTimer = 0.99;
        Advance(*state, 20);
        EXPECT_EQ(state->clock.fpsMeasured, c.frames);
        EXPECT_EQ(state->clock.frameCount, 0);
        EXPECT_EQ(state->clock.sleepMs, c.sleepAfter) << c.frames << " frames from " << c.sleepBefore << " ms";
    }
}

TEST_F(FrameClockTest, AFrameThatWaitedForInputCountsAsItsSleepAndLeavesThePacingAlone) {
    state->clock.sleepMs = 16;
    state->clock.frameCount = 30;
    state->clock.fpsTimer = 0.5;
    // Three seconds pass on the clock, yet dt comes out as the 16 ms sleep, not 3.0 s.
    Scripted().ticks += 3000;
    UpdateFrame(*state, FrameWaitedForInput);
    // It lasted the sleep, so the scene's update runs on the input that ended the wait.
    EXPECT_NEAR(state->clock.dt, 0.016, 1e-9);
    EXPECT_LT(state->clock.dt, MaxUpdateDt);
    // The frame count, the one-second window and the sleep stay as they were, so a long wait
    // neither counts as a frame nor moves the pacing.
    EXPECT_EQ(state->clock.frameCount, 30);
    EXPECT_EQ(state->clock.fpsTimer, 0.5);
    EXPECT_EQ(state->clock.sleepMs, 16u);
}

TEST_F(FrameClockTest, OnlyScreensThatMoveOnInputAloneWaitForIt) {
    struct Case {
        const char* name;
        void (*set)(GameState&);
        bool waits;
    };
    // Only the menus at rest wait; anything that blinks, fades, runs a clock, or has a key,
    // button, unseen tap or pointer movement pending keeps the frames running.
    const Case cases[] = {
        {"the title menu at rest", [](GameState&) {}, true},
        {"the display-mode notice", [](GameState& s) { s.title.titleStep = TitleStepNotice; }, true},
        {"the category menu", [](GameState& s) { s.machine.scene = SceneCategory; }, true},
        {"the puzzle grid", [](GameState& s) { s.machine.scene = ScenePuzzleSelect; }, true},
        {"the pause menu", [](GameState& s) { s.machine.scene = ScenePause; }, true},
        {"the pad capture, which blinks", [](GameState& s) { s.title.titleStep = TitleStepCaptureConfirm; }, false},
        {"a fade", [](GameState& s) { s.machine.fadePhase = FadeIn; }, false},
        {"play, whose clock runs", [](GameState& s) { s.machine.scene = ScenePlay; }, false},
        {"the editor", [](GameState& s) { s.machine.scene = SceneEditor; }, false},
        {"the cleared sequence", [](GameState& s) { s.machine.scene = SceneCleared; }, false},
        {"a key held", [](GameState& s) { s.input.held = InputDown; }, false},
        {"a tap no update has seen", [](GameState& s) { s.input.pendingInputs = InputConfirm; }, false},
        {"the pointer moved", [](GameState& s) { s.input.pointerMoved = true; }, false},
        {"a mouse button held", [](GameState& s) { s.input.mouseLeft = true; }, false},
        {"the window in the background", [](GameState& s) { s.devices.windowActive = false; }, false},
    };
    for (const Case& c : cases) {
        GameState still;
        // Each case starts from a still title menu in the foreground and changes one thing, so a
        // false result is down to that one change.
        still.devices.windowActive = true;
        c.set(still);
        EXPECT_EQ(SceneWaitsForInput(still), c.waits) << c.name;
    }
}

// Play on a small puzzle, its start banner over, nothing held.
void RestInPlay(GameState& state, bool untimed = false) {
    // The start banner is shown as over at an intro timer of 5.0; at 4.0 it still runs and the
    // rest is 0.
    StartPlay(state, CategoryFirst, {"#.#", ".#.", "#.#"}, 0, 0);
    state.play.introTimer = 5.0f;
    // An untimed play counts its clock up in timePlayed instead of down in timeLeft.
    state.play.untimed = untimed;
    state.devices.windowActive = true;
}

TEST_F(FrameClockTest, PlayAtRestWaitsUntilItsPictureNextChangesOfItself) {
    struct Case {
        const char* name;
        void (*set)(GameState&);
        uint32_t restMs;
    };
    // The rest is the time to the soonest change of the picture: with timeLeft 100.02 the clock
    // shows a new second in 20 ms, sooner than the figure, so 20; a held direction waits out its
    // repeat delay, 0.03 s giving 30; a rest of 0 means the frames must keep running.
    const Case cases[] = {
        {"the figure's next frame first", [](GameState& s) { s.play.playCycleTimer = 0.30f; s.play.timeLeft = 100.9; }, 75},
        {"the clock's next second first", [](GameState& s) { s.play.playCycleTimer = 0.30f; s.play.timeLeft = 100.02; }, 20},
        {"the hint's end first",
         [](GameState& s) {
             s.play.playCycleTimer = 0.0625f;
             s.play.timeLeft = 100.9;
             s.play.hint.kind = HintFixes;
             s.play.hint.timer = HintShowSeconds - 0.01;
         },
         10},
        {"a clock counting up",
         [](GameState& s) { RestInPlay(s, true); s.play.playCycleTimer = 0.0625f; s.play.timePlayed = 12.97; }, 30},
        {"the time up: only the figure", [](GameState& s) { s.play.playCycleTimer = 0.0625f; s.play.timeLeft = 0; }, 63},
        {"the start banner running", [](GameState& s) { s.play.introTimer = 4.0f; }, 0},
        {"a direction held before its glide",
         [](GameState& s) {
             s.play.playCycleTimer = 0.0625f;
             s.play.timeLeft = 100.9;
             s.input.held = InputRight;
             s.play.board.repeatDelay = 0.03;
         },
         30},
        {"a direction gliding", [](GameState& s) { s.input.held = InputRight; s.play.board.repeatDelay = 0; }, 0},
        {"two directions held", [](GameState& s) { s.input.held = InputRight | InputDown; s.play.board.repeatDelay = 0.1; }, 0},
        {"confirm held", [](GameState& s) { s.input.held = InputConfirm; }, 0},
        {"a press no update has seen", [](GameState& s) { s.input.pendingInputs = InputRight; }, 0},
        {"a fade", [](GameState& s) { s.machine.fadePhase = FadeOut; }, 0},
        {"a sound asked for", [](GameState& s) { PlaySound(s.requests, SoundCursor); }, 0},
        {"the pause menu, which waits for input instead", [](GameState& s) { s.machine.scene = ScenePause; }, 0},
        {"the window in the background", [](GameState& s) { s.devices.windowActive = false; }, 0},
    };
    // Every case begins from the same play at rest and then applies its own change.
    for (const Case& c : cases) {
        GameState s;
        RestInPlay(s);
        c.set(s);
        EXPECT_EQ(SceneRestMs(s), c.restMs) << c.name;
    }
}

TEST_F(FrameClockTest, QuietTimePassesAsTheFramesInItWould) {
    // A second of play at rest, passed quietly, and the same second run as
    // sixty frames: the clock, the figure and the tick at a minute left agree.
    GameState quiet;
    GameState framed;
    // Both states start alike, so any difference after the second comes from passing it quietly
    // rather than in frames.
    for (GameState* s : {&quiet, &framed}) {
        RestInPlay(*s);
        // At 60.5 s the second passed crosses 60 s left, where the time tick sound is asked for.
        s->play.timeLeft = 60.5;
        s->clock.lastTick = 1000;
    }
    PassQuietTime(quiet, 1000, 1000);
    EXPECT_EQ(quiet.clock.lastTick, 2000u);
    // Sixty updates of 1/60 s make the same one second the quiet state passes at once.
    for (int f = 0; f < 60; ++f) {
        framed.clock.dt = 1.0 / 60;
        RunSceneUpdate(framed);
    }
    EXPECT_NEAR(quiet.play.timeLeft, 59.5, 1e-9);
    EXPECT_NEAR(quiet.play.timeLeft, framed.play.timeLeft, 1e-6);
    // The figure's clock goes round once a second: compared round the circle.
    const double apart = std::fabs(quiet.play.playCycleTimer - framed.play.playCycleTimer);
    // The figure's timer wraps each second, so 0.99999 and 0.00001 count as 0.00002 apart, not
    // 0.99998.
    EXPECT_LT(std::min(apart, 1.0 - apart), 1e-4);
    // Exactly one request comes from the whole second, the tick, and the scene is still play.
    ASSERT_EQ(quiet.requests.count, 1);
    EXPECT_EQ(quiet.requests.list[0].kind, RequestPlaySound);
    EXPECT_EQ(quiet.requests.list[0].value, SoundTimeTick);
    EXPECT_EQ(quiet.machine.scene, ScenePlay);

    // A direction held after its first step: the quiet time runs its repeat
    // delay down as frames would, and the cursor keeps still until the glide.
    GameState held;
    RestInPlay(held);
    held.play.timeLeft = 100.5;
    Sample(held, {.right = true});
    held.clock.dt = 1.0 / 60;
    RunSceneUpdate(held);
    // Marking the input seen matters here: a press no update has seen gives a rest of 0.
    InputSeenByUpdate(held.input);
    ASSERT_EQ(held.play.board.cursorX, 1);
    const uint32_t rest = SceneRestMs(held);
    EXPECT_EQ(rest, 109u);  // the figure's next frame comes before the glide
    PassQuietTime(held, 150, 150);
    EXPECT_EQ(held.play.board.cursorX, 1);
    // The 150 ms come off the repeat delay, leaving 0.05 s, which is then the next rest of 50 ms,
    // while the cursor stays on cell 1.
    EXPECT_NEAR(held.play.board.repeatDelay, 0.05, 1e-9);
    EXPECT_EQ(SceneRestMs(held), 50u);

    // A wait that overran its rest (the machine slept): only the rest passes,
    // and the time limit keeps the rest of the hour.
    GameState slept;
    RestInPlay(slept);
    slept.play.timeLeft = 100.5;
    slept.clock.lastTick = 0;
    // An hour of waiting with a rest of 120 ms moves the last tick and the clock by 120 ms only:
    // 100.5 s less 0.12 s is 100.38 s.
    PassQuietTime(slept, 3600000, 120);
    EXPECT_EQ(slept.clock.lastTick, 120u);
    EXPECT_NEAR(slept.play.timeLeft, 100.38, 1e-9);

    // The time running out ends the quiet time there: one switch to the loss,
    // and the rest of the wait left to the frame, which drops it.
    GameState ending;
    RestInPlay(ending);
    ending.play.timeLeft = 0.1;
    ending.clock.lastTick = 0;
    PassQuietTime(ending, 1000, 1000);
    // The clock stops at zero rather than going below it, and the last tick stops at 120 ms
    // instead of 1000.
    EXPECT_EQ(ending.play.timeLeft, 0);
    EXPECT_EQ(ending.clock.lastTick, 120u);
    int switches = 0;
    // Sounds are set aside; every other request counts as a switch, and there must be one.
    for (int i = 0; i < ending.requests.count; ++i) switches += ending.requests.list[i].kind != RequestPlaySound;
    EXPECT_EQ(switches, 1);
}

TEST_F(FrameClockTest, OneSecondWindowKeepsItsRemainder) {
    state->clock.fpsTimer = 0.99;
    Advance(*state, 30);
    // 0.99 s plus 30 ms is 1.02 s; the second is measured and the 0.02 s beyond it stays in the
    // window.
    EXPECT_NEAR(state->clock.fpsTimer, 0.02, 1e-9);
    // Below one second nothing is measured.
    state->clock.fpsMeasured = 7;
    Advance(*state, 100);
    EXPECT_EQ(state->clock.fpsMeasured, 7);
}

TEST_F(FrameClockTest, BlinkTimerStaysAtExactlyOneAndRestartsAboveIt) {
    state->clock.blinkTimer = 0.5;
    Advance(*state, 500);
    // 0.5 plus 0.5 reaches exactly 1.0, which does not yet count as above one.
    EXPECT_EQ(state->clock.blinkTimer, 1.0);
    Advance(*state, 16);
    // 1.0 plus 0.016 is above one, so the timer restarts at 0 rather than at 0.016.
    EXPECT_EQ(state->clock.blinkTimer, 0.0);  // the excess is dropped
}

TEST_F(FrameClockTest, TickCounterWrapGivesSmallPositiveStep) {
    Scripted().ticks = 0xFFFFFFF0u;
    state->clock.lastTick = Scripted().ticks;
    // Adding 0x20 to 0xFFFFFFF0 wraps the 32-bit counter to 0x10, and the unsigned difference 0x10
    // minus 0xFFFFFFF0 is 0x20, so dt is 32 ms, not a huge value.
    Advance(*state, 0x20);
    EXPECT_EQ(Scripted().ticks, 0x10u);
    EXPECT_DOUBLE_EQ(state->clock.dt, 0.032);
    EXPECT_EQ(state->clock.lastTick, 0x10u);
}

TEST_F(FrameClockTest, BackgroundFreezesScenesAndPacingButNotTheClock) {
    // The window is in the background in the middle of a fade out, one frame short of sixty with
    // the window at 0.99 s, so any counting would show.
    state->devices.windowActive = false;
    state->machine.fadePhase = FadeOut;
    state->machine.nextScene = SceneCategory;
    state->machine.fadeLevel = 255;
    state->clock.frameCount = 59;
    state->clock.fpsTimer = 0.99;
    state->clock.sleepMs = 30;
    for (int i = 0; i < 100; ++i) Advance(*state, 16);
    EXPECT_EQ(state->machine.fadeLevel, 255);
    EXPECT_EQ(state->machine.fadePhase, FadeOut);
    EXPECT_EQ(state->clock.frameCount, 59);
    EXPECT_EQ(state->clock.fpsTimer, 0.99);
    EXPECT_EQ(state->clock.sleepMs, 30u);
    // dt and the last tick keep following the clock, so on return the first frame measures 16 ms,
    // not the 1.6 s spent in the background.
    EXPECT_DOUBLE_EQ(state->clock.dt, 0.016);
    EXPECT_EQ(state->clock.lastTick, Scripted().ticks);
    // Active again: counting resumes where it stopped.
    state->devices.windowActive = true;
    Advance(*state, 16);
    // One active frame moves the fade again and brings the count of 59 to 60 while the window at
    // 0.99 s crosses its second, so 60 is measured.
    EXPECT_LT(state->machine.fadeLevel, 255);
    EXPECT_EQ(state->clock.fpsMeasured, 60);
}

TEST(DisplayModeFile, OnlyAFirstByteOfZeroOrOneCounts) {
    struct Case {
        const char* name;
        std::string bytes;  // "absent" when the file does not exist
        int expected;
    };
    // Only the first byte is read: 1 then 0 still gives 1, while 2, 255 and the text character 1
    // all fall back to 0, as do a missing or empty file.
    const Case cases[] = {
        {"absent", "absent", 0}, {"empty", "", 0},          {"zero", std::string(1, '\0'), 0},
        {"one", "\x01", 1},      {"two", "\x02", 0},        {"255", "\xff", 0},
        {"one then zero", std::string("\x01\x00", 2), 1},   {"ascii one", "1", 0},
    };
    for (const Case& c : cases) {
        WorkingDirectory dir;
        // No file is written for the absent case; the other byte strings are written as they are,
        // a zero byte included, since std::string keeps its length.
        if (std::string(c.bytes) != "absent") std::ofstream(DisplayModePath(GameState{}), std::ios::binary) << c.bytes;
        GameState state;
        ReadDisplayMode(state);
        EXPECT_EQ(state.settings.fullscreenSetting, c.expected) << c.name;
        // The read sets both the stored setting and the active mode to the same value.
        EXPECT_EQ(state.settings.fullscreenActive, c.expected) << c.name;
    }
}

TEST(DisplayModeFile, WriteLeavesExactlyOneByte) {
    WorkingDirectory dir;
    std::ofstream(DisplayModePath(GameState{}), std::ios::binary) << "\x00\x00\x00garbage";
    GameState state;
    state.settings.fullscreenSetting = 1;
    EXPECT_TRUE(WriteDisplayMode(state));
    std::ifstream in(DisplayModePath(GameState{}), std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file holds exactly one byte afterwards, so any longer earlier content is gone.
    EXPECT_EQ(content, std::string("\x01"));
}

TEST(DisplayModeFile, UnwritableFolderReportsFailure) {
    WorkingDirectory dir;
    // Without its game folder the file cannot be created, and the write reports false.
    std::filesystem::remove_all("game");
    GameState state;
    EXPECT_FALSE(WriteDisplayMode(state));
}

class StartUpTest : public ScriptedGameTest {};

TEST_F(StartUpTest, EachFailingStepShowsItsMessageAndTheProgramReturnsOne) {
    struct Case {
        bool ScriptedDevices::*knob;
        StartupStep step;
    };
    const Case cases[] = {
        {&ScriptedDevices::failWindow, WindowStep},
        {&ScriptedDevices::failInput, InputStep},
        {&ScriptedDevices::failMusic, MusicStep},
    };
    // Each case makes one scripted device fail: the window, the input or the music.
    for (const Case& c : cases) {
        // Resetting the scripted devices clears the previous case's failure, so only one step
        // fails at a time.
        ResetScriptedDevices();
        // A fresh state and platform per case keep the fixture's own untouched and let the
        // released resources be checked.
        GameState fresh;
        Platform freshPlatform;
        Scripted().*(c.knob) = true;
        EXPECT_EQ(GameMain(fresh, freshPlatform), 1);
        EXPECT_EQ(Scripted().messageCaption, "初期化失敗");
        // rfind with a start of 0 finds only at position 0, so this checks that the Japanese line
        // comes first.
        EXPECT_EQ(Scripted().messageText.rfind(TextOf(LanguageJapanese, c.step.line), 0), 0u) << "Japanese first: " << Scripted().messageText;
        EXPECT_NE(Scripted().messageText.find(c.step.english), std::string::npos) << "then English";
        // Steps that succeeded before the failing one have had their graphics device and window
        // released.
        EXPECT_EQ(freshPlatform.graphics.device, nullptr) << "resources of earlier steps are released";
        EXPECT_EQ(freshPlatform.window, nullptr);
    }
}

// In English the box says it once, in English.
TEST_F(StartUpTest, TheFailureBoxSpeaksThePlayersLanguage) {
    ResetScriptedDevices();
    GameState fresh;
    fresh.settings.language = LanguageEnglish;
    Platform freshPlatform;
    Scripted().failWindow = true;
    EXPECT_EQ(GameMain(fresh, freshPlatform), 1);
    EXPECT_EQ(Scripted().messageCaption, "Start-up failed");
    EXPECT_EQ(Scripted().messageText.rfind("The game could not open its window.\nSorry, the game will close now.", 0), 0u)
        << Scripted().messageText;
    // The English apology must not appear a second time after the first message.
    EXPECT_EQ(Scripted().messageText.find("Sorry, the game could not"), std::string::npos) << "said once";
}

TEST_F(StartUpTest, MissingAtlasIsAGraphicsFailure) {
    // Removing the atlas image makes start-up fail at the graphics step, and the message names the
    // file by its full path under the working directory.
    std::filesystem::remove("game/bitmap.png");
    EXPECT_EQ(GameMain(*state, platform), 1);
    EXPECT_EQ(Scripted().messageText.rfind(TextOf(LanguageJapanese, GraphicsStep.line), 0), 0u);
    EXPECT_NE(Scripted().messageText.find((dir.Path() / "game/bitmap.png").string()), std::string::npos)
        << "the missing file, in full: " << Scripted().messageText;
}

TEST_F(StartUpTest, StartsOnTheTitleWithTheTitleSongAndQuitsOnEscape) {
    // A successful start shows the title covered by a fade level of 255, with the window active
    // and the title song as the only sound.
    ASSERT_TRUE(StartUp(*state, platform));
    EXPECT_EQ(state->machine.scene, SceneTitle);
    EXPECT_EQ(state->machine.fadeLevel, 255);
    EXPECT_TRUE(state->devices.windowActive);
    EXPECT_EQ(Scripted().sounds, std::vector<int>{SoundTitleSong});
    // Escape takes three passes: it posts a close request, the close destroys the window and posts
    // quit, and quit ends with exit code 0.
    Scripted().messages.push_back(MessageKeyEscape);
    int exitCode = -1;
    EXPECT_EQ(RunLoopPass(*state, platform, exitCode), PassMessage);  // Escape: close request posted
    EXPECT_EQ(RunLoopPass(*state, platform, exitCode), PassMessage);  // close: window destroyed, quit posted
    EXPECT_EQ(RunLoopPass(*state, platform, exitCode), PassQuit);
    EXPECT_EQ(exitCode, 0);
    // Cleanup releases the window, the graphics device, the atlas and the font, leaving each
    // pointer null.
    Cleanup(platform);
    EXPECT_EQ(platform.window, nullptr);
    EXPECT_EQ(platform.graphics.device, nullptr);
    EXPECT_EQ(platform.graphics.atlas, nullptr);
    EXPECT_EQ(platform.graphics.font, nullptr);
}

// The caption speaks the language of the start, and the next one as soon as
// the options ask for it.
TEST_F(StartUpTest, TheWindowCaptionFollowsTheLanguage) {
    state->settings.language = LanguageEnglish;
    ASSERT_TRUE(StartUp(*state, platform));
    EXPECT_EQ(Scripted().caption, "Tesseram");
    // A language request only takes effect when RunPlatformRequests handles it, which changes both
    // the setting and the window caption.
    AddRequest(state->requests, RequestSetLanguage, LanguageJapanese);
    RunPlatformRequests(*state, platform);
    EXPECT_EQ(state->settings.language, LanguageJapanese);
    EXPECT_EQ(Scripted().caption, "テッセラム");
    Cleanup(platform);
}

}  // namespace
