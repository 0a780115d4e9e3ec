// The title menu: start, editor, pad configuration, display mode, options, quit; and the
// notice shown after the display mode was switched. The pad configuration's
// capture of the controller buttons is in pad_configuration.h.
#pragma once

#include "core/game_state.h"

// What the title is told of the world each update besides its own state.
struct TitleFrame {
    bool controllerPresent = false;  // the pad configuration needs a controller
    double* blinkTimer = nullptr;    // the frame clock's blink, restarted when the capture starts
};

// The per-frame update of SceneTitle.
void UpdateTitle(InputFrame& input, TitleState& title, Requests& requests, const TitleFrame& frame);

// The title's item under the pointer at (x, y), or -1; continue only when the
// title offers it.
int TitlePointerItem(const TitleState& title, int x, int y);

// A moved pointer chooses the item under it, as the keys would.
void FollowPointerOnTitle(const InputFrame& input, TitleState& title, Requests& requests);

// Called with the outcome of keeping the display mode in window.dat: the
// notice says the switch could not be kept, and why, instead of when it takes
// effect.
void NoteDisplayModeOutcome(TitleState& title, WriteFailure failure);
