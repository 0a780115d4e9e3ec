// make-effects: synthesises the nine effects wave02.wav..wave10.wav (44.1 kHz,
// 16-bit mono) from the tone tables below, each brought to the loudness its
// role has in the mix (tools/sounds/mix_levels.h), measured as the game plays
// it: on both channels at the master gain. Fails when that would take an
// effect's peak over MaxEffectPeak.
//
//   make-effects OUTPUT_DIRECTORY
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sound/mixer.h"
#include "tools/sounds/loudness.h"
#include "tools/sounds/mix_levels.h"

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

enum Shape { Sine, Triangle, Square, Noise, Bell };

// One sounding element of an effect: a tone gliding from one frequency to
// another (or filtered noise whose brightness glides), with a short linear
// attack and an exponential decay.
struct Tone {
    double start;     // seconds from the start of the effect
    double length;    // seconds until it stops (the decay makes it fade before)
    double fromHz;    // frequency at the start (for noise: the filter's corner)
    double toHz;      // frequency at the end
    Shape shape;
    double level;     // relative loudness before normalising
    double attack;    // seconds of fade-in
    double decay;     // seconds for the level to fall to 1/e
    double vibrato;   // depth in semitones of a 6 Hz vibrato, 0 for none
};

struct Effect {
    const char* file;
    const char* role;
    std::vector<Tone> tones;
};

// Note frequencies used by the musical effects.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;
constexpr double A5 = 880.00, B4 = 493.88, Ab4 = 415.30, G4 = 392.00, Gb4 = 369.99;

const std::vector<Effect> Effects = {
    {"wave02.wav", "cursor: a short, light tick", {
        {0.000, 0.045, 2200, 1900, Sine, 1.0, 0.001, 0.012, 0},
        {0.000, 0.010, 6000, 6000, Noise, 0.25, 0.0005, 0.003, 0},
    }},
    {"wave03.wav", "decision: a bright two-note chime", {
        {0.000, 0.30, A5, A5, Bell, 0.8, 0.002, 0.10, 0},
        {0.070, 0.40, E6, E6, Bell, 1.0, 0.002, 0.14, 0},
    }},
    {"wave04.wav", "fill: a soft, round knock", {
        {0.000, 0.10, 520, 180, Sine, 1.0, 0.002, 0.045, 0},
        {0.000, 0.015, 3000, 1500, Noise, 0.35, 0.0005, 0.004, 0},
    }},
    {"wave05.wav", "cross: two quick dry strokes", {
        {0.000, 0.030, 5000, 2500, Noise, 1.0, 0.0005, 0.008, 0},
        {0.000, 0.040, 1400, 1000, Triangle, 0.4, 0.001, 0.010, 0},
        {0.045, 0.030, 5000, 2500, Noise, 1.0, 0.0005, 0.008, 0},
        {0.045, 0.040, 1300, 900, Triangle, 0.4, 0.001, 0.010, 0},
    }},
    {"wave06.wav", "erase: a small rising sweep", {
        {0.000, 0.13, 300, 900, Triangle, 0.8, 0.010, 0.05, 0},
        {0.000, 0.12, 1500, 6000, Noise, 0.5, 0.020, 0.04, 0},
    }},
    {"wave07.wav", "solved: a rising arpeggio into a ringing chord", {
        {0.00, 0.30, C5, C5, Bell, 0.7, 0.003, 0.20, 0},
        {0.10, 0.30, E5, E5, Bell, 0.7, 0.003, 0.20, 0},
        {0.20, 0.30, G5, G5, Bell, 0.7, 0.003, 0.20, 0},
        // The chord rolled over 30 ms, so its notes do not all strike at once.
        {0.30, 1.30, C6, C6, Bell, 0.8, 0.003, 0.45, 0},
        {0.31, 1.29, E6, E6, Bell, 0.5, 0.003, 0.40, 0},
        {0.32, 1.28, G6, G6, Bell, 0.4, 0.003, 0.35, 0},
        {0.30, 1.30, C5, C5, Triangle, 0.5, 0.030, 0.45, 0.15},
        {0.33, 1.27, G4, G4, Triangle, 0.4, 0.030, 0.45, 0.15},
    }},
    {"wave08.wav", "refusal: a low double buzz", {
        {0.000, 0.11, 140, 130, Square, 0.6, 0.003, 0.08, 0},
        {0.000, 0.11, 147, 137, Square, 0.6, 0.003, 0.08, 0},
        {0.130, 0.13, 140, 125, Square, 0.6, 0.003, 0.09, 0},
        {0.130, 0.13, 147, 131, Square, 0.6, 0.003, 0.09, 0},
    }},
    {"wave09.wav", "failed: a falling, wobbling phrase", {
        {0.00, 0.28, B4, B4, Triangle, 0.8, 0.010, 0.5, 0},
        {0.00, 0.28, B4 / 2, B4 / 2, Square, 0.15, 0.010, 0.5, 0},
        {0.30, 0.28, Ab4 * 1.0595, Ab4 * 1.0595, Triangle, 0.8, 0.010, 0.5, 0},
        {0.30, 0.28, Ab4 * 1.0595 / 2, Ab4 * 1.0595 / 2, Square, 0.15, 0.010, 0.5, 0},
        {0.60, 0.28, Ab4, Ab4, Triangle, 0.8, 0.010, 0.5, 0},
        {0.60, 0.28, Ab4 / 2, Ab4 / 2, Square, 0.15, 0.010, 0.5, 0},
        {0.90, 0.80, G4, Gb4, Triangle, 0.9, 0.010, 0.6, 0.35},
        {0.90, 0.80, G4 / 2, Gb4 / 2, Square, 0.18, 0.010, 0.6, 0.35},
    }},
    {"wave10.wav", "time tick: a soft wooden tick and tock", {
        {0.000, 0.070, 1250, 1150, Sine, 1.0, 0.001, 0.020, 0},
        {0.000, 0.012, 4000, 3000, Noise, 0.20, 0.0005, 0.003, 0},
        {0.160, 0.070, 940, 870, Sine, 0.85, 0.001, 0.020, 0},
        {0.160, 0.012, 3000, 2200, Noise, 0.18, 0.0005, 0.003, 0},
    }},
};

// The file of sound number n: wave02.wav .. wave10.wav.
std::string WaveName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "wave%02d.wav", n);
    return name;
}

// A repeatable noise source, so every build writes the same files.
uint32_t noiseState = 12345;
double NextNoise() {
    noiseState = noiseState * 1664525u + 1013904223u;
    return (noiseState >> 8) / double(1 << 24) * 2.0 - 1.0;
}

void AddTone(std::vector<double>& out, const Tone& t) {
    int64_t first = std::llround(t.start * Rate);
    int64_t count = std::llround(t.length * Rate);
    if (out.size() < static_cast<size_t>(first + count)) out.resize(first + count, 0.0);
    double phase = 0;
    double filtered = 0;
    for (int64_t i = 0; i < count; ++i) {
        double time = double(i) / Rate;
        double progress = double(i) / count;
        double hz = t.fromHz * std::pow(t.toHz / t.fromHz, progress);
        hz *= std::pow(2.0, t.vibrato * std::sin(2 * Pi * 6.0 * time) / 12.0);
        phase += hz / Rate;
        phase -= std::floor(phase);
        double value = 0;
        switch (t.shape) {
            case Sine: value = std::sin(2 * Pi * phase); break;
            case Triangle: value = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
            case Square: value = std::tanh(4.0 * std::sin(2 * Pi * phase)) * 0.8; break;
            case Bell:
                value = std::sin(2 * Pi * phase) + 0.35 * std::sin(2 * Pi * phase * 2.76) * std::exp(-time / 0.05);
                break;
            case Noise: {
                double k = 1.0 - std::exp(-2 * Pi * hz / Rate);
                filtered += k * (NextNoise() - filtered);
                value = filtered * 2.0;
                break;
            }
        }
        double envelope = std::min(1.0, time / t.attack) * std::exp(-time / t.decay);
        // The last 5 ms fade out so nothing ends on a click.
        double tail = double(count - i) / (0.005 * Rate);
        envelope *= std::min(1.0, tail);
        out[first + i] += t.level * envelope * value;
    }
}

// The effect's loudness in the mix: its loudest 400 ms on both channels at the master gain.
double LoudnessInMix(const std::vector<double>& samples) {
    std::vector<float> stereo;
    for (double s : samples) {
        stereo.push_back(static_cast<float>(s * MasterGain));
        stereo.push_back(static_cast<float>(s * MasterGain));
    }
    LoudnessMeter meter = NewLoudnessMeter(Rate, 2);
    FeedLoudness(meter, stereo.data(), static_cast<int64_t>(samples.size()));
    return MaxMomentaryLoudness(meter);
}

bool WriteWave(const std::string& path, const std::vector<double>& samples, double scale) {
    std::vector<uint8_t> bytes;
    auto little = [&](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    little(36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    little(16, 4);
    little(1, 2);         // PCM
    little(1, 2);         // mono
    little(Rate, 4);
    little(Rate * 2, 4);  // bytes per second
    little(2, 2);         // bytes per frame
    little(16, 2);        // bits
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    little(dataBytes, 4);
    for (double s : samples) {
        long value = std::lround(s * scale * 32767.0);
        little(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(value, -32768L, 32767L))), 2);
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-effects OUTPUT_DIRECTORY\n");
        return 2;
    }
    for (size_t e = 0; e < Effects.size(); ++e) {
        const Effect& effect = Effects[e];
        std::vector<double> samples;
        for (const Tone& tone : effect.tones) AddTone(samples, tone);
        // The gain that gives the role's loudness, and the peak it leads to.
        if (e >= std::size(EffectLevels) || effect.file != WaveName(EffectLevels[e].sound)) {
            std::fprintf(stderr, "make-effects: %s has no level in the table\n", effect.file);
            return 1;
        }
        double target = SongLoudness + EffectLevels[e].relative;
        double scale = std::pow(10.0, (target - LoudnessInMix(samples)) / 20.0);
        double peak = 0;
        for (double s : samples) peak = std::max(peak, std::fabs(s) * scale);
        if (20 * std::log10(peak) > MaxEffectPeak) {
            std::fprintf(stderr, "make-effects: %s at %.1f LUFS would peak at %.1f dBFS, over %.1f\n", effect.file,
                         target, 20 * std::log10(peak), MaxEffectPeak);
            return 1;
        }
        std::string path = std::string(argv[1]) + "/" + effect.file;
        if (!WriteWave(path, samples, scale)) {
            std::fprintf(stderr, "make-effects: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
