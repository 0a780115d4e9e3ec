// sound-bench: the CPU time the mixer needs to render 60 seconds of each song
// with an effect started every quarter second, as a fraction of real time
// (medians of five runs). Also prints the output's peak, and the song's own
// peak and RMS level without effects.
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
    for (SoundSegment* s : segments) delete s;
    return 0;
}
