// Reading a WAV effect: RIFF/WAVE with 8- or 16-bit PCM, mono or stereo, at the
// mixer's 44.1 kHz, decoded once at start-up into float stereo frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int MixRate = 44100;  // frames per second of the mixer and of every effect

struct WaveSound {
    std::vector<float> samples;  // interleaved left, right; full scale is 1.0
    int64_t frameCount = 0;      // samples.size() / 2
};

// Decodes the bytes of a whole file. Returns false with a short reason in
// error when the data is bad or in a format the mixer does not play.
bool ParseWaveFile(const std::vector<uint8_t>& bytes, WaveSound& wave, std::string& error);
