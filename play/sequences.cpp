// The pause, cleared and failed updates.
#include "play/sequences.h"

void UpdatePause(GameState&) {}
void UpdateCleared(GameState&) {}
void UpdateFailed(GameState&) {}
