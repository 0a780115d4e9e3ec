// Sound on SDL: the audio device whose callback runs the mixer, the ten sounds
// loaded at start-up, and the game's calls to play and stop them.
#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_bank.h"

namespace {

constexpr int DeviceBufferFrames = 1024;

// Runs on SDL's audio thread.
void AudioCallback(void* userdata, Uint8* stream, int length) {
    Mixer* mixer = static_cast<Mixer*>(userdata);
    MixBlock(*mixer, reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

SDL_AudioDeviceID OpenDevice(Mixer* mixer) {
    SDL_AudioSpec want{};
    want.freq = MixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DeviceBufferFrames;
    want.callback = AudioCallback;
    want.userdata = mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants something else.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

int InitDXMusic(GameState& state) {
    // 1. The audio subsystem.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.failureReason = SDL_GetError();
        return ResultFail;
    }
    auto engine = new SoundEngine;
    state.performance = engine;
    // 2. The synthesizer with its soundfont.
    std::string error;
    engine->mixer = CreateMixer(SoundfontPath, error);
    if (engine->mixer == nullptr) {
        state.failedFile = SoundfontPath;
        state.failureReason = error;
        CleanupSound(state);
        return ResultFail;
    }
    // 3. The ten sounds. A file that cannot be read leaves its sound silent; a
    //    song that cannot loop as set fails the start-up.
    for (int n = 0; n < SoundCount; ++n) {
        std::string path = state.assetFolder + SoundFileNames[n];
        if (LoadSoundSegment(n, path.c_str(), state.segments[n]) == LoadBadLoopPoints) {
            state.failureReason = "the song " + path + " ends before its loop end";
            CleanupSound(state);
            return ResultFail;
        }
    }
    // 4. The device, started only now that everything it plays exists.
    engine->device = OpenDevice(engine->mixer);
    if (engine->device == 0) {
        state.failureReason = std::string("no audio output: ") + SDL_GetError();
        CleanupSound(state);
        return ResultFail;
    }
    SDL_PauseAudioDevice(engine->device, 0);
    return ResultOk;
}

void PlaySegment(GameState& state, int soundNumber) {
    // 1. Nothing plays without the engine or the sound's file.
    if (soundNumber < 0 || soundNumber >= SoundCount) return;
    SoundEngine* engine = state.performance;
    const SoundSegment* segment = state.segments[soundNumber];
    if (engine == nullptr || engine->mixer == nullptr || segment == nullptr) return;
    // 2. A song stops both songs and starts from its start point.
    if (segment->isSong) {
        RequestSong(*engine->mixer, segment->song);
        return;
    }
    // 3. An effect plays over everything; it fails only when more effects were
    //    asked for since the last audio block than there are voices.
    if (!RequestEffect(*engine->mixer, segment->wave)) {
        TraceError("main", __LINE__, ResultFail, "再生に失敗");
    }
}

void StopAllSound(GameState& state) {
    if (state.performance != nullptr && state.performance->mixer != nullptr) {
        RequestStopAll(*state.performance->mixer);
    }
}

void CleanupSound(GameState& state) {
    SoundEngine* engine = state.performance;
    if (engine == nullptr) return;
    // 1. Silence, then the device (closing it waits for the callback to end).
    StopAllSound(state);
    if (engine->device != 0) SDL_CloseAudioDevice(engine->device);
    // 2. The sounds, the synthesizer and the engine.
    for (SoundSegment*& segment : state.segments) {
        delete segment;
        segment = nullptr;
    }
    DestroyMixer(engine->mixer);
    delete engine;
    state.performance = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
