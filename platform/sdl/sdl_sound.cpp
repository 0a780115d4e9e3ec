// Sound on SDL. (Silent until the synthesizer and mixer arrive.)
#include "platform/platform.h"

int InitDXMusic(GameState&) { return ResultOk; }
void PlaySegment(GameState&, int) {}
void StopAllSound(GameState&) {}
void CleanupSound(GameState&) {}
