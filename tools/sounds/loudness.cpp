// The K-weighting filters for any sample rate (from their analogue
// prototypes, so 48 kHz gives the published coefficients), the 10 ms energy
// sums and the two gates.
#include "tools/sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int SubBlocksPerBlock = 40;  // 400 ms
constexpr int SubBlocksPerStep = 10;   // 100 ms: 75 % overlap
constexpr double AbsoluteGate = -70.0;
constexpr double RelativeGate = -10.0;

// Converts a mean square to LUFS by adding the fixed -0.691 offset to ten times its log10, so a
// mean square of 1.0 gives -0.691. A zero mean square returns -infinity, so log10 is never called
// on zero.
double LoudnessOf(double meanSquare) {
    if (meanSquare <= 0) return -std::numeric_limits<double>::infinity();
    return -0.691 + 10.0 * std::log10(meanSquare);
}

Biquad HighShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // k = tan(pi f0 / rate) prewarps the corner, so the digital filter's corner lands on f0 at any
    // rate. Every coefficient is divided by a0, which makes the leading feedback term 1.
    double k = std::tan(Pi * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(Pi * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    Biquad f;
    // The numerator is fixed at 1, -2, 1, which puts a double zero at DC. Only the feedback terms
    // depend on the rate.
    f.b0 = 1.0;
    f.b1 = -2.0;
    f.b2 = 1.0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

// Transposed direct form II.
double Filter(Biquad& f, int channel, double x) {
    // z1 and z2 hold two slots, so channel must be 0 or 1. Each channel's samples must arrive in
    // order, because its state carries from one call to the next.
    double y = f.b0 * x + f.z1[channel];
    f.z1[channel] = f.b1 * x - f.a1 * y + f.z2[channel];
    f.z2[channel] = f.b2 * x - f.a2 * y;
    return y;
}

// Mean square of the 400 ms block made of sub-blocks from first on; missing
// sub-blocks past the end count as silence.
double BlockMeanSquare(const std::vector<double>& subBlocks, size_t first, int subBlockFrames) {
    double sum = 0;
    // Sub-blocks past the end add nothing, but the divisor below still counts all 40. A short tail
    // is therefore averaged as if followed by silence.
    for (size_t i = first; i < std::min(subBlocks.size(), first + SubBlocksPerBlock); ++i) sum += subBlocks[i];
    return sum / (double(SubBlocksPerBlock) * subBlockFrames);
}

}  // namespace

LoudnessMeter NewLoudnessMeter(int rate, int channels) {
    LoudnessMeter meter;
    // Channels are clamped to 1..2 to match the two state slots in Biquad. At 44100 Hz a sub-block
    // is 441 frames.
    meter.channels = std::clamp(channels, 1, 2);
    meter.subBlockFrames = rate / 100;
    meter.shelf = HighShelf(rate);
    meter.highPass = HighPass(rate);
    return meter;
}

void FeedLoudness(LoudnessMeter& meter, const float* samples, int64_t frames) {
    for (int64_t f = 0; f < frames; ++f) {
        for (int c = 0; c < meter.channels; ++c) {
            double y = Filter(meter.highPass, c, Filter(meter.shelf, c, samples[f * meter.channels + c]));
            meter.pendingEnergy += y * y;
        }
        // A partly filled sub-block stays pending. IntegratedLoudness ignores it;
        // MaxMomentaryLoudness includes it.
        if (++meter.pendingFrames == meter.subBlockFrames) {
            meter.subBlocks.push_back(meter.pendingEnergy);
            meter.pendingEnergy = 0;
            meter.pendingFrames = 0;
        }
    }
}

double IntegratedLoudness(const LoudnessMeter& meter) {
    // 1. Every whole 400 ms block, 100 ms apart, and the absolute gate.
    std::vector<double> blocks;
    // With 100 sub-blocks (1 s), blocks start at 0, 10, ..., 60, which makes 7 blocks.
    for (size_t first = 0; first + SubBlocksPerBlock <= meter.subBlocks.size(); first += SubBlocksPerStep) {
        double z = BlockMeanSquare(meter.subBlocks, first, meter.subBlockFrames);
        if (LoudnessOf(z) > AbsoluteGate) blocks.push_back(z);
    }
    // A block that passed the absolute gate sits at or above the mean, so it also clears the
    // relative gate. That keeps count at least 1 at the end.
    if (blocks.empty()) return -std::numeric_limits<double>::infinity();
    // 2. The relative gate, 10 LU under the level of the blocks that passed.
    double mean = 0;
    for (double z : blocks) mean += z;
    double gate = LoudnessOf(mean / blocks.size()) + RelativeGate;
    double sum = 0;
    int count = 0;
    for (double z : blocks) {
        if (LoudnessOf(z) > gate) {
            sum += z;
            count += 1;
        }
    }
    return LoudnessOf(sum / count);
}

double MaxMomentaryLoudness(const LoudnessMeter& meter) {
    // The meter is copied so the pending sub-block can be appended without changing it.
    std::vector<double> subBlocks = meter.subBlocks;
    if (meter.pendingFrames > 0) subBlocks.push_back(meter.pendingEnergy);
    double loudest = 0;
    // With 25 sub-blocks, last is 0, so a single window is measured, divided by 40.
    size_t last = subBlocks.size() > SubBlocksPerBlock ? subBlocks.size() - SubBlocksPerBlock : 0;
    for (size_t first = 0; first <= last; ++first) {
        loudest = std::max(loudest, BlockMeanSquare(subBlocks, first, meter.subBlockFrames));
    }
    return LoudnessOf(loudest);
}
