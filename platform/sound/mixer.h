// The mixer: one song on the FluidSynth synthesizer plus up to 16 effect
// voices, mixed in float at the master gain with one clamp. The game thread
// posts requests; the audio thread takes them at the start of its next block.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound/song_sequencer.h"
#include "platform/sound/wave_file.h"

constexpr int EffectVoiceCount = 16;    // effects that can sound at once
constexpr float MasterGain = 0.5623f;   // -5 dB on everything
constexpr int MaxBlockFrames = 1024;    // the largest block rendered in one go

struct EffectVoice {
    const WaveSound* wave = nullptr;  // null while the voice is free
    int64_t position = 0;             // next frame of wave to play
    uint64_t startOrder = 0;          // which voice started first, for stealing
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
    EffectVoice voices[EffectVoiceCount];
    uint64_t voicesStarted = 0;
    uint64_t synthFrames = 0;      // frames taken from the synthesizer so far
    std::vector<float> songBlock;  // the synthesizer's output for one block, stereo
};

// Creates the synthesizer at 44.1 kHz and loads the soundfont; null with a
// reason in error when the soundfont cannot be loaded.
Mixer* CreateMixer(const char* soundfontPath, std::string& error);
void DestroyMixer(Mixer* mixer);

// Game thread. Songs replace each other and restart from their start point;
// effects play once over everything. RequestEffect fails when more effects
// are waiting than there are voices.
void RequestSong(Mixer& mixer, const Song& song);
bool RequestEffect(Mixer& mixer, const WaveSound& wave);
void RequestStopAll(Mixer& mixer);

// Audio thread (or a test): fills out with frames of interleaved stereo float.
// Never loads or allocates.
void MixBlock(Mixer& mixer, float* out, int frames);
