// sound-bench: the CPU time the mixer needs to render 60 seconds of each song
// with an effect started every quarter second, as a fraction of real time
// (medians of five runs). Also prints the output's peak, and the song's own
// peak and RMS level without effects; then the loudness of each song over one
// loop pass and of each of its parts alone, each effect's loudness in the mix
// against the songs, and the peak of the loudest overlap (song, a 16-cell-a-
// second fill drag and the fanfare).
//
//   sound-bench [GAME_DIRECTORY]     (default: game)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/sound/mixer.h"
#include "platform/sound/sound_bank.h"
#include "tools/sounds/mix_levels.h"
#include "tools/sounds/sound_measure.h"

namespace {

constexpr int Seconds = 60;
constexpr int Runs = 5;
constexpr int BlockFrames = 1024;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Renders the song, with effects unless effects is null; returns the CPU
// seconds taken, the peak and the RMS level.
double RenderOnce(const SoundSegment& song, SoundSegment* const* effects, float& peak, double& rms) {
    std::string error;
    Mixer* mixer = CreateMixer(SoundfontPath, error);
    if (mixer == nullptr) {
        std::fprintf(stderr, "sound-bench: %s\n", error.c_str());
        std::exit(1);
    }
    std::vector<float> block(BlockFrames * 2);
    const int64_t total = int64_t{Seconds} * MixRate;
    const int64_t effectEvery = MixRate / 4;
    int nextEffect = 0;
    peak = 0;
    double sumSquares = 0;
    double begin = CpuSeconds();
    RequestSong(*mixer, song.song);
    for (int64_t done = 0; done < total; done += BlockFrames) {
        if (effects != nullptr && done / effectEvery != (done + BlockFrames) / effectEvery) {
            const SoundSegment* e = effects[SoundCursor + nextEffect];
            if (e != nullptr) RequestEffect(*mixer, e->wave);
            nextEffect = (nextEffect + 1) % 8;
        }
        MixBlock(*mixer, block.data(), BlockFrames);
        for (float s : block) {
            peak = std::max(peak, std::fabs(s));
            sumSquares += double(s) * s;
        }
    }
    double spent = CpuSeconds() - begin;
    rms = std::sqrt(sumSquares / (2.0 * total));
    DestroyMixer(mixer);
    return spent;
}

void Check(bool ok, const std::string& error) {
    if (!ok) {
        std::fprintf(stderr, "sound-bench: %s\n", error.c_str());
        std::exit(1);
    }
}

// Loudness of each song and its parts, each effect, and the loudest overlap.
void PrintLoudness(SoundSegment* const* segments) {
    std::string error;
    std::printf("\nLoudness in the mix (BS.1770; songs integrated over their first loop pass, effects their "
                "loudest 400 ms; target songs %.0f LUFS)\n", SongLoudness);
    double songLoudness[2] = {};
    for (int song = 0; song < 2; ++song) {
        const Song& s = segments[song]->song;
        SoundMeasure pass;
        Check(MeasureSongPass(s, pass, error), error);
        songLoudness[song] = pass.loudness;
        std::printf("song %d: %.1f LUFS, peak %.1f dBFS, pass %.1f s\n", song, pass.loudness, Decibels(pass.peak),
                    double(s.loopEndSample - s.loopStartSample) / MixRate);
        bool used[16] = {};
        for (const ScheduledMessage& m : s.messages) {
            if ((m.message.status & 0xF0) == 0x90) used[m.message.status & 0x0F] = true;
        }
        for (int channel = 0; channel < 16; ++channel) {
            if (!used[channel]) continue;
            SoundMeasure part;
            Check(MeasureSongPass(SoloChannel(s, channel), part, error), error);
            std::printf("  channel %2d alone: %.1f LUFS, peak %.1f dBFS\n", channel, part.loudness, Decibels(part.peak));
        }
    }
    std::printf("songs apart: %.1f LU\n", std::fabs(songLoudness[0] - songLoudness[1]));
    double lowest = 1e9, highest = -1e9;
    for (int n = SoundCursor; n < SoundCount; ++n) {
        SoundMeasure effect;
        Check(MeasureEffect(segments[n]->wave, effect, error), error);
        lowest = std::min(lowest, effect.loudness);
        highest = std::max(highest, effect.loudness);
        std::printf("effect %d: %.1f LUFS, %+.1f LU against the play song, peak %.1f dBFS\n", n, effect.loudness,
                    effect.loudness - songLoudness[1], Decibels(effect.peak));
    }
    std::printf("effects span %.1f LU\n", highest - lowest);
    for (int song = 0; song < 2; ++song) {
        // (The fanfare is heard only over the play song; the title song
        // meets fills in the editor.)
        SoundMeasure overlap;
        Check(MeasureWorstOverlap(segments[song]->song, segments[SoundFill]->wave, segments[SoundSolved]->wave,
                                  overlap, error),
              error);
        std::printf("song %d with a fill drag and the fanfare: peak %.2f dBFS%s\n", song, Decibels(overlap.peak),
                    overlap.peak >= 1.0f ? " (clipped)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string directory = argc > 1 ? argv[1] : "game";
    SoundSegment* segments[SoundCount] = {};
    for (int n = 0; n < SoundCount; ++n) {
        std::string path = directory + "/" + SoundFileNames[n];
        if (LoadSoundSegment(n, path.c_str(), segments[n]) != LoadOk) {
            std::fprintf(stderr, "sound-bench: cannot load %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("Rendering %d s of each song at 44.1 kHz in blocks of %d frames, an effect every 0.25 s\n",
                Seconds, BlockFrames);
    for (int song = 0; song < 2; ++song) {
        std::vector<double> times;
        float peak = 0;
        double rms = 0;
        for (int run = 0; run < Runs; ++run) {
            float runPeak = 0;
            times.push_back(RenderOnce(*segments[song], segments, runPeak, rms));
            peak = std::max(peak, runPeak);
        }
        float alonePeak = 0;
        double aloneRms = 0;
        RenderOnce(*segments[song], nullptr, alonePeak, aloneRms);
        std::sort(times.begin(), times.end());
        double median = times[Runs / 2];
        std::printf("song %d: median CPU %.3f s for %d s = %.2f%% of one core in real time (min %.3f, max %.3f); "
                    "peak %.1f dBFS\n",
                    song, median, Seconds, 100.0 * median / Seconds, times.front(), times.back(),
                    20 * std::log10(std::max(peak, 1e-9f)));
        std::printf("song %d alone: peak %.1f dBFS, RMS %.1f dBFS\n", song,
                    20 * std::log10(std::max(alonePeak, 1e-9f)), 20 * std::log10(std::max(aloneRms, 1e-9)));
    }
    PrintLoudness(segments);
    for (SoundSegment* s : segments) delete s;
    return 0;
}
