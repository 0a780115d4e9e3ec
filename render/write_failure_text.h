// The player's words for why a file the game keeps could not be written,
// shared by every screen that has to say so.
#pragma once

#include "core/game_types.h"

// A short reason, without brackets: "ディスクの空きがありません". Empty for
// WriteDone and for a slot that holds a puzzle (a question, not a failure).
const char* WriteFailureReason(WriteFailure failure);
