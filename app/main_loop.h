// The program's entry sequence and frame loop: start-up in a fixed order, one
// window message or one frame per pass, the frame clock, the blink timer and the
// pacing that holds the game near 60 frames a second. The state record and the
// platform object both belong to the caller (main, a replay, a test).
#pragma once

#include "app/startup_failure.h"
#include "core/game_state.h"
#include "platform/input.h"
#include "platform/platform.h"

class SessionRecorder;

// Start-up, step by step in a fixed order. On a failure
// writes its message (app/startup_failure.h) to standard error, shows it in a
// message box and returns false.
bool StartUp(GameState& state, Platform& platform);

// What one pass of the main loop did.
enum LoopPass {
    PassMessage,  // handled one window message
    PassFrame,    // ran one frame
    PassQuit,     // removed the quit message: the loop is over
};

// One pass of the main loop, run until it returns PassQuit: one waiting
// message, or one frame when none waits. On PassQuit the exit code is stored in
// exitCode. A recorder, when given, sees every message and frame.
LoopPass RunLoopPass(GameState& state, Platform& platform, int& exitCode, SessionRecorder* recorder = nullptr);

// One frame: sleep (or, while the scene waits for input or play is at rest,
// WaitForInput),
// ReadInput, UpdateFrame, the requests carried out,
// RenderFrame, the device test.
void RunFrame(GameState& state, Platform& platform, SessionRecorder* recorder = nullptr);

// The devices' sample turned into the input frame. Returns the sample.
InputSample ReadInput(GameState& state, Platform& platform);

// How a frame began: with the usual sleep; with a wait for input on a screen
// that moves on input alone (SceneWaitsForInput); or with a wait for input on
// play at rest (SceneRestMs), whose quiet time PassQuietTime has passed.
enum FrameStart { FrameSlept, FrameWaitedForInput, FrameRested };

// The clock, the blink timer, the scene machine and the pacing of one frame.
// A frame that waited for input counts as long as the sleep it would have
// slept; a frame after a rest counts the time since the quiet time passed.
// Neither counts for the pacing.
void UpdateFrame(GameState& state, FrameStart start = FrameSlept);

// After the rules ran: carries out what they asked, in the order asked (the
// sounds, the window's close, the changes of scene, the files written, whose
// outcome goes back to the scene that asked), and empties the list.
void RunPlatformRequests(GameState& state, Platform& platform);

// At the end, and after a failed start-up: releases what start-up read ahead,
// sound, input, graphics and the window, in that order.
void Cleanup(Platform& platform);

// The whole program: start-up, the loop, Cleanup. Returns the exit code
// (StartupFailureExitCode, 1, after a start-up failure, else 0). With a
// recorder the session is written as a replay script.
int GameMain(GameState& state, Platform& platform, SessionRecorder* recorder = nullptr);
