// The eleven sounds of the game: their files, the songs' start and loop points,
// and the loading of one sound into a segment the mixer can play.
#pragma once

#include <memory>
#include <string>

#include "core/game_state.h"
#include "platform/sound/mixer.h"
#include "platform/sound/song_sequencer.h"
#include "platform/sound/wave_file.h"

// The soundfont of the General MIDI synthesizer, where its package installs it.
constexpr const char* SoundfontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// File names within the asset folder, by sound number.
extern const char* const SoundFileNames[SoundCount];

// Start and loop points of songs 0 and 1, in music time.
extern const SongPoints SongSettings[2];

struct SoundSegment {
    bool isSong = false;
    Song song;        // for sounds 0 and 1
    WaveSound wave;   // for sounds 2..10
};

struct SoundEngine {
    Mixer* mixer = nullptr;  // synthesizer, voices and requests
    uint32_t device = 0;     // the open audio device, 0 when none
    std::unique_ptr<SoundSegment> segments[SoundCount];  // loaded sounds, null where a file failed
};

enum LoadOutcome {
    LoadOk,              // segment holds the sound
    LoadUnreadable,      // missing or bad file: the sound stays silent
    LoadBadLoopPoints,   // a song that cannot loop as set (ends before its loop end)
};

// Loads sound soundNumber from path. On LoadOk segment is a new segment owned
// by the caller, otherwise null and, when given, why says why in a few words
// ("is a pipe", "not a MIDI file: ...").
LoadOutcome LoadSoundSegment(int soundNumber, const char* path, SoundSegment*& segment, std::string* why = nullptr);

// Frees a mixer made by CreateMixer.
struct MixerRelease {
    void operator()(Mixer* mixer) const { DestroyMixer(mixer); }
};

// Everything the sound engine plays, read before the audio device opens (on a
// worker thread at start-up): the synthesizer with its soundfont, then the ten
// sounds with their outcomes. Without the synthesizer no sound is read.
struct LoadedSounds {
    std::unique_ptr<Mixer, MixerRelease> mixer;  // null when mixerError says why
    std::string mixerError;
    std::unique_ptr<SoundSegment> segments[SoundCount];  // null where a file failed
    LoadOutcome outcomes[SoundCount] = {};
    std::string problems[SoundCount];  // why a sound that failed did, in a few words
};

// Creates the mixer with the soundfont and loads the eleven sounds of assetFolder.
LoadedSounds LoadAllSounds(const std::string& assetFolder);
