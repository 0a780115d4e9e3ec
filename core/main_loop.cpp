// Start-up, the main loop, UpdateFrame and Cleanup.
#include "core/main_loop.h"

#include <cstdio>

#include "core/scene_machine.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/window_procedure.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/progress_file.h"
#include "render/frame_renderer.h"

namespace {

constexpr int TargetFps = 60;
constexpr uint32_t MinSleepMs = 5;
constexpr uint32_t MaxSleepMs = 50;

// The failure on standard error first, so that a terminal shows it while the
// box waits for the player.
bool Fail(const GameState& state, const StartupStep& step) {
    std::fputs(StartupFailureConsoleText(state, step).c_str(), stderr);
    std::fflush(stderr);
    ShowMessageBox(StartupFailureCaption, StartupFailureBoxText(state, step).c_str());
    return false;
}

// Once a second: one millisecond more sleep above 60 frames, one less below.
void AdaptPacing(GameState& state) {
    state.fpsTimer -= 1.0;
    state.fpsMeasured = state.frameCount;
    state.frameCount = 0;
    if (state.fpsMeasured > TargetFps) {
        state.sleepMs += 1;
        if (state.sleepMs > MaxSleepMs) state.sleepMs = MaxSleepMs;
    } else if (state.fpsMeasured < TargetFps) {
        state.sleepMs -= 1;
        if (state.sleepMs < MinSleepMs) state.sleepMs = MinSleepMs;
    }
}

}  // namespace

bool StartUp(GameState& state) {
    // 1. The display mode and the cleared puzzles kept from earlier runs.
    ReadDisplayMode(state);
    ReadProgress(state);
    // 2. and 3. The window, shown before any device exists.
    if (!InitWindow(state)) return Fail(state, WindowStep);
    ShowGameWindow(state);
    // 4. Graphics.
    if (InitDXGraphics(state) < 0) return Fail(state, GraphicsStep);
    // 5. and 6. Keyboard, then the controller, whose absence is no failure.
    if (InitDXInput(state) < 0) return Fail(state, InputStep);
    InitJoystick(state);
    // 7. Sound.
    if (InitDXMusic(state) < 0) return Fail(state, MusicStep);
    // 8. The frame clock starts here.
    state.lastTick = GetTickCount32();
    // 9. The title, with its song.
    ResetToTitle(state);
    return true;
}

LoopPass RunLoopPass(GameState& state, int& exitCode) {
    WindowMessage message = MessageNone;
    if (PeekWindowMessage(state, message)) {
        if (message == MessageQuit) {
            exitCode = 0;
            return PassQuit;
        }
        WindowProcedure(state, message);
        return PassMessage;
    }
    RunFrame(state);
    return PassFrame;
}

void RunFrame(GameState& state) {
    SleepMs(state.sleepMs);
    ReadInput(state);
    UpdateFrame(state);
    RenderFrame(state);
    if (!TestDevice(state)) ResetDevice(state);
}

void UpdateFrame(GameState& state) {
    // 1. The frame clock, in 32-bit modular arithmetic so a wrap stays small.
    uint32_t now = GetTickCount32();
    int32_t elapsedMs = static_cast<int32_t>(now - state.lastTick);
    state.dt = elapsedMs * 0.001;
    state.lastTick = now;
    // 2. The blink timer.
    state.blinkTimer += state.dt;
    if (state.blinkTimer > 1.0) state.blinkTimer = 0;
    // 3. In the background nothing below runs.
    if (!state.windowActive) return;
    // 4. Fades and the scene's update.
    SceneStep(state);
    // 5. and 6. Frame counting and pacing.
    state.frameCount += 1;
    state.fpsTimer += state.dt;
    if (state.fpsTimer >= 1.0) AdaptPacing(state);
}

void Cleanup(GameState& state) {
    CleanupSound(state);
    CleanupInput(state);
    CleanupGraphics(state);
    CleanupWindow(state);
}

int WinMain(GameState& state) {
    if (!StartUp(state)) {
        // Release whatever the steps before the failure created.
        Cleanup(state);
        return StartupFailureExitCode;
    }
    int exitCode = 0;
    while (RunLoopPass(state, exitCode) != PassQuit) {
    }
    Cleanup(state);
    return exitCode;
}
