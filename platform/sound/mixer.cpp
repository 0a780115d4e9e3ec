// Mixing: requests taken from the mailbox, the song rendered by FluidSynth
// through the sequencer and faded out where it is stopped or replaced, effect
// voices added (faded out on a stop), master gain and one clamp.
#include "platform/sound/mixer.h"

#include <algorithm>

#include "puzzle/file_read.h"

namespace {

// FluidSynth's own output level: loud enough that every song reaches its
// loudness with room to spare; each song's expression then sets it exactly.
constexpr double SynthGain = 3.5;
constexpr int SynthPolyphony = 96;

void SendToSynth(void* context, const MidiMessage& m) {
    fluid_synth_t* synth = static_cast<Mixer*>(context)->synth;
    int channel = m.status & 0x0F;
    switch (m.status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, channel, m.data1); break;
        case 0x90: fluid_synth_noteon(synth, channel, m.data1, m.data2); break;
        case 0xA0: fluid_synth_key_pressure(synth, channel, m.data1, m.data2); break;
        case 0xB0: fluid_synth_cc(synth, channel, m.data1, m.data2); break;
        case 0xC0: fluid_synth_program_change(synth, channel, m.data1); break;
        case 0xD0: fluid_synth_channel_pressure(synth, channel, m.data1); break;
        case 0xE0: fluid_synth_pitch_bend(synth, channel, m.data1 | (m.data2 << 7)); break;
        default: break;
    }
}

void RenderSynth(void* context, int frameOffset, int frames) {
    Mixer* mixer = static_cast<Mixer*>(context);
    float* block = mixer->songOut;
    fluid_synth_write_float(mixer->synth, frames, block, frameOffset * 2, 2, block, frameOffset * 2 + 1, 2);
    mixer->synthFrames += static_cast<uint64_t>(frames);
}

// Silences the synthesizer at once and puts every channel back to its
// defaults. FluidSynth renders whole internal blocks of 64 frames and hands out
// what is left of the last one first; a stopped voice fades over the next
// block; and its reset would cancel voices still being stopped. So: stop the
// voices, throw away the remainder and the fading block, reset, and throw away
// one more block in which the reset takes hold. Only the reverb's tail, far
// below hearing, outlives the old song.
void ResetSynth(Mixer& mixer) {
    int internal = fluid_synth_get_internal_bufsize(mixer.synth);
    int leftover = static_cast<int>((internal - mixer.synthFrames % internal) % internal);
    mixer.songOut = mixer.discardBlock.data();
    fluid_synth_all_sounds_off(mixer.synth, -1);
    RenderSynth(&mixer, 0, leftover + internal);
    fluid_synth_system_reset(mixer.synth);
    RenderSynth(&mixer, 0, internal);
}

SongOutput SynthOutput(Mixer& mixer) { return SongOutput{&mixer, SendToSynth, RenderSynth}; }

// A free voice, or else the one that has played longest.
EffectVoice& VoiceFor(Mixer& mixer) {
    EffectVoice* oldest = &mixer.voices[0];
    for (EffectVoice& v : mixer.voices) {
        if (v.wave == nullptr) return v;
        if (v.startOrder < oldest->startOrder) oldest = &v;
    }
    return *oldest;
}

// Where a song's fade-out ends: the synthesizer is reset, voices, reverb and
// all, and the next song, if any, starts from its start point.
void EndSongFade(Mixer& mixer) {
    mixer.player = SongPlayer{};
    ResetSynth(mixer);
    if (mixer.nextSong != nullptr) StartSong(mixer.player, *mixer.nextSong, SynthOutput(mixer));
    mixer.nextSong = nullptr;
}

// Acts on the requests posted since the last block, in the order stop, song, effects.
void TakeRequests(Mixer& mixer) {
    MixerMailbox requests;
    {
        std::lock_guard<std::mutex> hold(mixer.mailboxLock);
        requests = mixer.mailbox;
        mixer.mailbox = MixerMailbox{};
    }
    if (requests.stopAll) {
        // Everything fades out from this block's first frame; a fade under way goes on.
        if (mixer.player.song != nullptr && mixer.songFadeLeft == 0) mixer.songFadeLeft = RampFrames;
        mixer.nextSong = nullptr;
        for (EffectVoice& v : mixer.voices) {
            if (v.wave != nullptr && v.fadeLeft == 0) v.fadeLeft = RampFrames;
        }
    }
    if (requests.songRequested) {
        if (mixer.player.song == nullptr) {
            ResetSynth(mixer);
            StartSong(mixer.player, *requests.song, SynthOutput(mixer));
        } else {
            // The playing song fades out first; the last song asked for follows it.
            if (mixer.songFadeLeft == 0) mixer.songFadeLeft = RampFrames;
            mixer.nextSong = requests.song;
        }
    }
    for (int i = 0; i < requests.effectCount; ++i) {
        EffectVoice& v = VoiceFor(mixer);
        v.wave = requests.effects[i];
        v.position = 0;
        v.startOrder = ++mixer.voicesStarted;
        v.fadeLeft = 0;
    }
}

// One frame of a fade-out: the gain falls by 1/RampFrames a frame from 1, so
// the last faded frame keeps 1/RampFrames of the signal and the next is silent.
float FadeGain(int& fadeLeft) {
    float gain = static_cast<float>(fadeLeft) / RampFrames;
    fadeLeft -= 1;
    return gain;
}

void MixChunk(Mixer& mixer, float* out, int frames) {
    // The song, or silence, in pieces that end where a fade-out ends, so
    // the next song starts on the exact frame after it.
    for (int done = 0; done < frames;) {
        int count = frames - done;
        if (mixer.songFadeLeft > 0) count = std::min(count, mixer.songFadeLeft);
        float* song = out + done * 2;
        if (mixer.player.song != nullptr) {
            mixer.songOut = song;
            PlaySongBlock(mixer.player, count, SynthOutput(mixer));
        } else {
            std::fill(song, song + count * 2, 0.0f);
        }
        if (mixer.songFadeLeft > 0) {
            for (int i = 0; i < count; ++i) {
                float gain = FadeGain(mixer.songFadeLeft);
                song[i * 2] *= gain;
                song[i * 2 + 1] *= gain;
            }
            if (mixer.songFadeLeft == 0) EndSongFade(mixer);
        }
        done += count;
    }
    // The song at the player's volume (exactly as made at full volume).
    const float songVolume = mixer.songVolume.load(std::memory_order_relaxed);
    if (songVolume != 1.0f) {
        for (int i = 0; i < frames * 2; ++i) out[i] *= songVolume;
    }
    // The effects over it at theirs; a fading voice is freed where its fade ends.
    const float effectsVolume = mixer.effectsVolume.load(std::memory_order_relaxed);
    for (EffectVoice& v : mixer.voices) {
        if (v.wave == nullptr) continue;
        int64_t count = std::min<int64_t>(frames, v.wave->frameCount - v.position);
        const float* from = v.wave->samples.data() + v.position * 2;
        if (v.fadeLeft > 0) {
            count = std::min<int64_t>(count, v.fadeLeft);
            for (int64_t i = 0; i < count; ++i) {
                float gain = FadeGain(v.fadeLeft) * effectsVolume;
                out[i * 2] += from[i * 2] * gain;
                out[i * 2 + 1] += from[i * 2 + 1] * gain;
            }
            if (v.fadeLeft == 0) {
                v = EffectVoice{};
                continue;
            }
        } else {
            if (effectsVolume == 1.0f) {
                for (int64_t i = 0; i < count * 2; ++i) out[i] += from[i];
            } else {
                for (int64_t i = 0; i < count * 2; ++i) out[i] += from[i] * effectsVolume;
            }
        }
        v.position += count;
        if (v.position >= v.wave->frameCount) v = EffectVoice{};
    }
    // The master gain and the one clamp.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * MasterGain, -1.0f, 1.0f);
}

}  // namespace

constexpr size_t MaxSoundfontBytes = 1u << 30;  // General MIDI banks run to a few hundred megabytes

Mixer* CreateMixer(const char* soundfontPath, std::string& error) {
    // FluidSynth's warnings would reach the player's terminal; only errors may.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    Mixer* mixer = new Mixer;
    mixer->discardBlock.assign(MaxBlockFrames * 2, 0.0f);
    mixer->songOut = mixer->discardBlock.data();
    mixer->settings = new_fluid_settings();
    if (mixer->settings != nullptr) {
        fluid_settings_setnum(mixer->settings, "synth.sample-rate", MixRate);
        fluid_settings_setnum(mixer->settings, "synth.gain", SynthGain);
        fluid_settings_setint(mixer->settings, "synth.polyphony", SynthPolyphony);
        // Only the audio thread touches the synthesizer once it exists.
        fluid_settings_setint(mixer->settings, "synth.threadsafe-api", 0);
        // The soundfont's samples are read when a channel first selects an
        // instrument that plays them: the songs use a handful of the bank's
        // instruments, so most of its samples are never read at all.
        fluid_settings_setint(mixer->settings, "synth.dynamic-sample-loading", 1);
        mixer->synth = new_fluid_synth(mixer->settings);
    }
    if (mixer->synth == nullptr) {
        error = "the synthesizer cannot be created";
        DestroyMixer(mixer);
        return nullptr;
    }
    // FluidSynth opens the path itself, so it is checked first: a pipe or
    // device there would block the game.
    FileOutcome soundfont = CheckFile(soundfontPath, MaxSoundfontBytes);
    if (soundfont != FileOutcome::Read) {
        error = std::string("the soundfont ") + soundfontPath + " " + FileOutcomeText(soundfont);
        DestroyMixer(mixer);
        return nullptr;
    }
    if (fluid_synth_sfload(mixer->synth, soundfontPath, 1) == FLUID_FAILED) {
        error = std::string("the soundfont cannot be loaded: ") + soundfontPath;
        DestroyMixer(mixer);
        return nullptr;
    }
    return mixer;
}

void DestroyMixer(Mixer* mixer) {
    if (mixer == nullptr) return;
    if (mixer->synth != nullptr) delete_fluid_synth(mixer->synth);
    if (mixer->settings != nullptr) delete_fluid_settings(mixer->settings);
    delete mixer;
}

void SetMixerVolumes(Mixer& mixer, float song, float effects) {
    mixer.songVolume.store(std::clamp(song, 0.0f, 1.0f), std::memory_order_relaxed);
    mixer.effectsVolume.store(std::clamp(effects, 0.0f, 1.0f), std::memory_order_relaxed);
}

void RequestSong(Mixer& mixer, const Song& song) {
    std::lock_guard<std::mutex> hold(mixer.mailboxLock);
    mixer.mailbox.songRequested = true;
    mixer.mailbox.song = &song;
}

bool RequestEffect(Mixer& mixer, const WaveSound& wave) {
    std::lock_guard<std::mutex> hold(mixer.mailboxLock);
    if (mixer.mailbox.effectCount == EffectVoiceCount) return false;
    mixer.mailbox.effects[mixer.mailbox.effectCount++] = &wave;
    return true;
}

void RequestStopAll(Mixer& mixer) {
    std::lock_guard<std::mutex> hold(mixer.mailboxLock);
    mixer.mailbox = MixerMailbox{};
    mixer.mailbox.stopAll = true;
}

void MixBlock(Mixer& mixer, float* out, int frames) {
    TakeRequests(mixer);
    while (frames > 0) {
        int chunk = std::min(frames, MaxBlockFrames);
        MixChunk(mixer, out, chunk);
        out += chunk * 2;
        frames -= chunk;
    }
}
