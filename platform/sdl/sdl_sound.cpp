// Sound on SDL: the audio device whose callback runs the mixer, the eleven sounds
// loaded at start-up, and the game's calls to play and stop them.
#include <SDL.h>

#include <algorithm>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_preload.h"
#include "platform/sdl/startup_phases.h"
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

bool InitSound(PlatformHandle<SoundEngine>& sound, const std::string& assetFolder, StartupFailureReport& failure,
               AssetPreload* preload) {
    // The audio subsystem.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure.failureReason = SDL_GetError();
        return false;
    }
    sound.reset(new SoundEngine);
    SoundEngine& engine = *sound;
    // The synthesizer with its soundfont, and the eleven sounds: read ahead on
    // a worker thread when start-up began that, read here otherwise.
    LoadedSounds loaded = TakePreloadedSounds(preload, assetFolder);
    if (loaded.mixer == nullptr) {
        failure.failedFile = SoundfontPath;
        failure.failureReason = loaded.mixerError;
        CleanupSound(sound);
        return false;
    }
    engine.mixer = loaded.mixer.release();
    // A file that cannot be read leaves its sound silent, and standard
    // error says which, once; a song that cannot loop as set fails the start-up.
    for (int n = 0; n < SoundCount; ++n) {
        engine.segments[n] = std::move(loaded.segments[n]);
        if (loaded.outcomes[n] == LoadUnreadable) {
            std::fprintf(stderr, "tesseram: the sound %s%s stays silent: %s\n", assetFolder.c_str(), SoundFileNames[n],
                         loaded.problems[n].c_str());
        }
        if (loaded.outcomes[n] == LoadBadLoopPoints) {
            failure.failureReason = "the song " + assetFolder + SoundFileNames[n] + " ends before its loop end";
            CleanupSound(sound);
            return false;
        }
    }
    // The device, started only now that everything it plays exists.
    engine.device = OpenDevice(engine.mixer);
    if (engine.device == 0) {
        failure.failureReason = std::string("no audio output: ") + SDL_GetError();
        CleanupSound(sound);
        return false;
    }
    SDL_PauseAudioDevice(engine.device, 0);
    NoteStartupPhase("sound");
    return true;
}

void StartSound(SoundEngine* engine, int soundNumber) {
    // Nothing plays without the engine or the sound's file.
    if (soundNumber < 0 || soundNumber >= SoundCount) return;
    if (engine == nullptr || engine->mixer == nullptr) return;
    const SoundSegment* segment = engine->segments[soundNumber].get();
    if (segment == nullptr) return;
    // A song stops both songs and starts from its start point.
    if (segment->isSong) {
        RequestSong(*engine->mixer, segment->song);
        return;
    }
    // An effect plays over everything; it fails only when more effects were
    // asked for since the last audio block than there are voices.
    if (!RequestEffect(*engine->mixer, segment->wave)) TraceError(__FILE_NAME__, __LINE__, "再生に失敗");
}

void StopAllSound(SoundEngine* engine) {
    if (engine != nullptr && engine->mixer != nullptr) RequestStopAll(*engine->mixer);
}

namespace {

// A volume step as a gain: the square of the step's share of ten, so the
// steps sound about even; 0 is silence and 10 the sound as made.
float VolumeGain(int level) {
    const float share = static_cast<float>(std::clamp(level, 0, 10)) / 10.0f;
    return share * share;
}

}  // namespace

void SetSoundVolumes(SoundEngine* engine, int musicLevel, int effectsLevel) {
    if (engine != nullptr && engine->mixer != nullptr) {
        SetMixerVolumes(*engine->mixer, VolumeGain(musicLevel), VolumeGain(effectsLevel));
    }
}

void PlatformRelease::operator()(SoundEngine* engine) const {
    if (engine == nullptr) return;
    // Silence, then the device (closing it waits for the callback to end).
    StopAllSound(engine);
    if (engine->device != 0) SDL_CloseAudioDevice(engine->device);
    // The sounds, the synthesizer and the engine.
    for (auto& segment : engine->segments) segment.reset();
    DestroyMixer(engine->mixer);
    delete engine;
}

void CleanupSound(PlatformHandle<SoundEngine>& sound) {
    if (sound == nullptr) return;
    sound.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
