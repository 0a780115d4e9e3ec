// The play controller.
#include "play/play_controller.h"

void UpdatePlay(GameState&) {}
