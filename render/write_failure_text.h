// The player's words for why a file the game keeps could not be written,
// shared by every screen that has to say so.
#pragma once

#include <string>

#include "core/game_types.h"

// A short reason in a language, without brackets ("the disk is full"). Empty
// for WriteDone and for a slot that holds a puzzle (a question, not a failure).
const char* WriteFailureReason(int language, WriteFailure failure);

// A text set aside in the language's brackets, such as a reason after a line.
std::string Aside(int language, const char* text);
