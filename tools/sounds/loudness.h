// Loudness as ITU-R BS.1770 measures it: K-weighting, mean square over 400 ms
// blocks overlapping by 75 %, the absolute gate at -70 LUFS and the relative
// gate 10 LU under the ungated level. Fed block by block; mono or stereo.
#pragma once

#include <cstdint>
#include <vector>

// One second-order section of the K-weighting, with its state per channel.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1[2] = {}, z2[2] = {};
};

struct LoudnessMeter {
    int channels = 1;
    int subBlockFrames = 441;      // 10 ms: blocks are 40 of them, a step is 10
    Biquad shelf;                  // stage 1: the head's high shelf
    Biquad highPass;               // stage 2: the RLB high-pass
    std::vector<double> subBlocks; // K-weighted energy, summed over channels, per 10 ms
    double pendingEnergy = 0;      // of the sub-block being filled
    int pendingFrames = 0;
};

// rate must be a multiple of 100 (44100, 48000); channels 1 or 2, each
// weighted 1.0 as BS.1770 weights left, right and centre.
LoudnessMeter NewLoudnessMeter(int rate, int channels);
// Adds frames of interleaved samples.
void FeedLoudness(LoudnessMeter& meter, const float* samples, int64_t frames);

// Gated integrated loudness in LUFS of everything fed; -infinity when no
// 400 ms block passes the gates (silence, or less than 400 ms fed).
double IntegratedLoudness(const LoudnessMeter& meter);
// The loudest 400 ms window (stepped every 10 ms) in LUFS: the loudness of a
// short sound as it is heard. A sound shorter than 400 ms counts as followed
// by silence. -infinity for silence.
double MaxMomentaryLoudness(const LoudnessMeter& meter);
