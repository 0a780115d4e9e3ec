// The mixer: one song on the FluidSynth synthesizer plus up to 16 effect
// voices, mixed in float at the master gain with one clamp. The game thread
// posts requests; the audio thread takes them at the start of its next block.
// A song that is replaced or stopped, and every effect on a stop, fades out
// over RampFrames instead of breaking off.
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound/song_sequencer.h"
#include "platform/sound/wave_file.h"

constexpr int EffectVoiceCount = 16;    // effects that can sound at once
constexpr float MasterGain = 0.5623f;   // -5 dB on everything
constexpr int MaxBlockFrames = 1024;    // the largest block rendered in one go
constexpr int RampFrames = 384;         // 8.7 ms: a stop or a song change fades out over this

struct EffectVoice {
    const WaveSound* wave = nullptr;  // null while the voice is free
    int64_t position = 0;             // next frame of wave to play
    uint64_t startOrder = 0;          // which voice started first, for stealing
    int fadeLeft = 0;                 // frames of its fade-out left; 0 while not fading
};

// Requests posted by the game thread since the audio thread's last block.
struct MixerMailbox {
    bool stopAll = false;                                // silence everything first
    bool songRequested = false;                          // then (re)start song
    const Song* song = nullptr;
    const WaveSound* effects[EffectVoiceCount] = {};     // then start these effects
    int effectCount = 0;
};

struct Mixer {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::mutex mailboxLock;   // held only to post or take requests
    MixerMailbox mailbox;
    // Used by the audio thread alone:
    SongPlayer player;
    int songFadeLeft = 0;              // frames of the playing song's fade-out left; 0 while not fading
    const Song* nextSong = nullptr;    // starts where the fade-out ends; null for silence
    EffectVoice voices[EffectVoiceCount];
    uint64_t voicesStarted = 0;
    uint64_t synthFrames = 0;          // frames taken from the synthesizer so far
    float* songOut = nullptr;          // where the synthesizer renders now, stereo
    std::vector<float> discardBlock;   // synthesizer output thrown away by a reset
    // The player's volumes, 0 silent to 1 full, set by the game thread and
    // read by the audio thread at the start of each block.
    std::atomic<float> songVolume{1.0f};
    std::atomic<float> effectsVolume{1.0f};
};

// Creates the synthesizer at 44.1 kHz and loads the soundfont; null with a
// reason in error when the soundfont cannot be loaded.
Mixer* CreateMixer(const char* soundfontPath, std::string& error);
void DestroyMixer(Mixer* mixer);

// Game thread. Songs replace each other and restart from their start point:
// the playing song fades out over RampFrames, then the new one starts (at
// once when none was playing). Effects play once over everything and are
// untouched by a song change. RequestStopAll fades the song and every effect
// out over RampFrames, then leaves silence. RequestEffect fails when more
// effects are waiting than there are voices.
void RequestSong(Mixer& mixer, const Song& song);
bool RequestEffect(Mixer& mixer, const WaveSound& wave);
void RequestStopAll(Mixer& mixer);

// Game thread: the songs' and the effects' volumes from the next block on, each
// 0 (silent) to 1 (as loud as the sounds are made).
void SetMixerVolumes(Mixer& mixer, float song, float effects);

// Audio thread (or a test): fills out with frames of interleaved stereo float.
// Never loads or allocates.
void MixBlock(Mixer& mixer, float* out, int frames);
