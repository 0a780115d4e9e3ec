// Offline renders through the mixer, block by block as the audio device asks,
// fed to the loudness meter as they come.
#include "tools/sounds/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/sound/mixer.h"
#include "platform/sound/sound_bank.h"
#include "tools/sounds/loudness.h"

namespace {

constexpr int BlockFrames = 1024;  // the audio device's block

struct MixerDeleter {
    void operator()(Mixer* m) const { DestroyMixer(m); }
};
using MixerPtr = std::unique_ptr<Mixer, MixerDeleter>;

MixerPtr NewMixer(std::string& error) { return MixerPtr(CreateMixer(SoundfontPath, error)); }

float PeakOf(const std::vector<float>& block, int frames) {
    float peak = 0;
    for (int i = 0; i < frames * 2; ++i) peak = std::max(peak, std::fabs(block[i]));
    return peak;
}

// Renders frames in device blocks; onBlock(frameOfBlock) runs before each
// block (to post requests), measured frames from measureFrom on go to meter.
template <typename OnBlock>
float Render(Mixer& mixer, int64_t frames, int64_t measureFrom, LoudnessMeter& meter, OnBlock onBlock) {
    std::vector<float> block(BlockFrames * 2);
    float peak = 0;
    for (int64_t at = 0; at < frames; at += BlockFrames) {
        onBlock(at);
        int count = static_cast<int>(std::min<int64_t>(BlockFrames, frames - at));
        MixBlock(mixer, block.data(), count);
        int64_t skip = std::clamp<int64_t>(measureFrom - at, 0, count);
        FeedLoudness(meter, block.data() + skip * 2, count - skip);
        if (skip < count) peak = std::max(peak, PeakOf(block, count));
    }
    return peak;
}

}  // namespace

bool MeasureSongPass(const Song& song, SoundMeasure& result, std::string& error) {
    MixerPtr mixer = NewMixer(error);
    if (mixer == nullptr) return false;
    RequestSong(*mixer, song);
    const int64_t intro = song.loopStartSample - song.startSample;
    const int64_t pass = song.loopEndSample - song.loopStartSample;
    LoudnessMeter meter = NewLoudnessMeter(MixRate, 2);
    result.peak = Render(*mixer, intro + pass, intro, meter, [](int64_t) {});
    result.loudness = IntegratedLoudness(meter);
    return true;
}

bool MeasureEffect(const WaveSound& wave, SoundMeasure& result, std::string& error) {
    MixerPtr mixer = NewMixer(error);
    if (mixer == nullptr) return false;
    RequestEffect(*mixer, wave);
    LoudnessMeter meter = NewLoudnessMeter(MixRate, 2);
    result.peak = Render(*mixer, wave.frameCount, 0, meter, [](int64_t) {});
    result.loudness = MaxMomentaryLoudness(meter);
    return true;
}

bool MeasureWorstOverlap(const Song& song, const WaveSound& fill, const WaveSound& fanfare, SoundMeasure& result,
                         std::string& error) {
    MixerPtr mixer = NewMixer(error);
    if (mixer == nullptr) return false;
    RequestSong(*mixer, song);
    const int64_t frames = song.loopEndSample - song.startSample;
    const int64_t fillEvery = MixRate / 16;
    // Over and over: a drag fills DragFills cells, the next fill solves the
    // puzzle (the fanfare instead of its fill), and the fanfare rings out.
    constexpr int DragFills = 8;
    int64_t nextEvent = 0;
    int dragged = 0;
    LoudnessMeter meter = NewLoudnessMeter(MixRate, 2);
    result.peak = Render(*mixer, frames, 0, meter, [&](int64_t at) {
        // Requests land at the start of the block that follows them, as in the game.
        while (nextEvent < at + BlockFrames) {
            if (dragged < DragFills) {
                RequestEffect(*mixer, fill);
                dragged += 1;
                nextEvent += fillEvery;
            } else {
                RequestEffect(*mixer, fanfare);
                dragged = 0;
                nextEvent += fanfare.frameCount;
            }
        }
    });
    result.loudness = IntegratedLoudness(meter);
    return true;
}

Song SoloChannel(const Song& song, int channel) {
    Song solo = song;
    for (ScheduledMessage& m : solo.messages) {
        if ((m.message.status & 0xF0) == 0x90 && (m.message.status & 0x0F) != channel) {
            m.message.status = static_cast<uint8_t>(0x80 | (m.message.status & 0x0F));  // a note-off: harmless
        }
    }
    return solo;
}

double Decibels(float amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9f)); }
