// WAV reader: walks the RIFF chunks for "fmt " and "data", checks the format
// and converts the samples to float stereo. Every read is bounds-checked.
#include "platform/sound/wave_file.h"

namespace {

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

uint32_t Little(const uint8_t* p, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

bool ParseWaveFile(const std::vector<uint8_t>& bytes, WaveSound& wave, std::string& error) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    // The RIFF header.
    if (size < 12 || Little(data, 4) != 0x46464952 || Little(data + 8, 4) != 0x45564157) {
        return Fail(error, "not a WAV file");
    }
    // The chunks we need; others are skipped (chunks are padded to even sizes).
    const uint8_t* format = nullptr;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t at = 12;
    while (size - at >= 8) {
        uint32_t id = Little(data + at, 4);
        size_t length = Little(data + at + 4, 4);
        at += 8;
        if (length > size - at) return Fail(error, "chunk cut short");
        if (id == 0x20746D66 && length >= 16) format = data + at;
        if (id == 0x61746164) {
            samples = data + at;
            sampleBytes = length;
        }
        at += length + (length & 1);
        if (at > size) at = size;
    }
    if (format == nullptr || samples == nullptr) return Fail(error, "no format or no data");
    // The format the mixer plays.
    uint32_t encoding = Little(format, 2);
    uint32_t channels = Little(format + 2, 2);
    uint32_t rate = Little(format + 4, 4);
    uint32_t bits = Little(format + 14, 2);
    if (encoding != 1) return Fail(error, "not PCM");
    if (channels != 1 && channels != 2) return Fail(error, "not mono or stereo");
    if (rate != MixRate) return Fail(error, "not 44100 Hz");
    if (bits != 8 && bits != 16) return Fail(error, "not 8 or 16 bits");
    // The samples, as float stereo.
    size_t bytesPerFrame = channels * bits / 8;
    size_t frames = sampleBytes / bytesPerFrame;
    wave.frameCount = static_cast<int64_t>(frames);
    wave.samples.assign(frames * 2, 0.0f);
    for (size_t f = 0; f < frames; ++f) {
        for (uint32_t c = 0; c < 2; ++c) {
            const uint8_t* p = samples + f * bytesPerFrame + (channels == 2 ? c : 0) * (bits / 8);
            float value = bits == 8 ? (static_cast<int>(p[0]) - 128) / 128.0f
                                    : static_cast<int16_t>(Little(p, 2)) / 32768.0f;
            wave.samples[f * 2 + c] = value;
        }
    }
    return true;
}
