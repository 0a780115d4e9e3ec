// The program's entry sequence and frame loop: start-up in a fixed order, one
// window message or one frame per pass, the frame clock, the blink timer and the
// pacing that holds the game near 60 frames a second.
#pragma once

#include "core/game_state.h"
#include "core/startup_failure.h"

// The exit status after a failed start-up.
constexpr int StartupFailureExitCode = 1;

// Steps 1 to 9 of start-up. On a failure writes its message to standard error,
// shows it in a message box and returns false.
bool StartUp(GameState& state);

// What one pass of the main loop did.
enum LoopPass {
    PassMessage,  // handled one window message
    PassFrame,    // ran one frame
    PassQuit,     // removed the quit message: the loop is over
};

// One pass: one waiting message, or one frame when none waits. On PassQuit the
// exit code is stored in exitCode.
LoopPass RunLoopPass(GameState& state, int& exitCode);

// One frame: sleep, ReadInput, UpdateFrame, RenderFrame, the device test.
void RunFrame(GameState& state);

// The clock, the blink timer, the scene machine and the pacing of one frame.
void UpdateFrame(GameState& state);

// Releases sound, input, graphics and the window, in that order.
void Cleanup(GameState& state);

// The whole program: start-up, the loop, Cleanup. Returns the exit code (1 after
// a start-up failure, else the quit message's parameter).
int WinMain(GameState& state);
