// The sound tests never need a sound card: SDL opens its dummy output unless
// the caller chose another driver. (Set here because CTest's environment
// property carries only one variable through test discovery on this CMake.)
#include <cstdlib>

namespace {

const bool dummyAudio = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
