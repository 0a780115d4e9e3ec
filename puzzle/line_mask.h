// A line of cells as a bit mask, bit i for cell i (or for boundary i, the one
// before cell i), in three widths: uint32_t for lines of up to 31 cells,
// uint64_t up to 63 and WideMask, two 64-bit words, up to 127, which covers the
// longest line of a board (MaxSide). A line needs a bit more than its cells for
// its boundaries. The solver and the verdict are written once over these free
// functions and run on the narrowest mask the board's longest line allows, so
// the built-in puzzles keep the speed of 32-bit words.
#pragma once

#include <bit>
#include <cstdint>

struct WideMask {
    uint64_t low = 0;   // bits 0..63
    uint64_t high = 0;  // bits 64..127

    constexpr WideMask() = default;
    constexpr WideMask(uint64_t value) : low(value) {}  // NOLINT: a mask from a small constant, as for the integers
    constexpr WideMask(uint64_t lowBits, uint64_t highBits) : low(lowBits), high(highBits) {}

    friend constexpr bool operator==(WideMask a, WideMask b) = default;
    friend constexpr WideMask operator~(WideMask a) { return {~a.low, ~a.high}; }
    friend constexpr WideMask operator&(WideMask a, WideMask b) { return {a.low & b.low, a.high & b.high}; }
    friend constexpr WideMask operator|(WideMask a, WideMask b) { return {a.low | b.low, a.high | b.high}; }
    friend constexpr WideMask operator^(WideMask a, WideMask b) { return {a.low ^ b.low, a.high ^ b.high}; }
    friend constexpr WideMask operator+(WideMask a, WideMask b) {
        const uint64_t low = a.low + b.low;
        return {low, a.high + b.high + (low < a.low ? 1u : 0u)};
    }
    friend constexpr WideMask operator-(WideMask a, WideMask b) {
        return {a.low - b.low, a.high - b.high - (a.low < b.low ? 1u : 0u)};
    }
    // Shifts by 0..127 places; further ones give 0.
    friend constexpr WideMask operator<<(WideMask a, int n) {
        if (n <= 0) return a;
        if (n >= 128) return {};
        if (n >= 64) return {0, a.low << (n - 64)};
        return {a.low << n, (a.high << n) | (a.low >> (64 - n))};
    }
    friend constexpr WideMask operator>>(WideMask a, int n) {
        if (n <= 0) return a;
        if (n >= 128) return {};
        if (n >= 64) return {a.high >> (n - 64), 0};
        return {(a.low >> n) | (a.high << (64 - n)), a.high >> n};
    }
    constexpr WideMask& operator&=(WideMask b) { return *this = *this & b; }
    constexpr WideMask& operator|=(WideMask b) { return *this = *this | b; }
    constexpr WideMask& operator^=(WideMask b) { return *this = *this ^ b; }
};

// Bits in a mask of each kind.
template <class Mask>
constexpr int MaskBits = static_cast<int>(sizeof(Mask) * 8);

// Whether bit i is set.
template <class Mask>
constexpr bool TestBit(Mask m, int i) {
    return ((m >> i) & Mask(1)) != Mask(0);
}
constexpr bool TestBit(WideMask m, int i) { return i < 64 ? (m.low >> i & 1) != 0 : (m.high >> (i - 64) & 1) != 0; }

// The mask of bits 0..n-1, n from 0 to one fewer than the mask's bits.
template <class Mask>
constexpr Mask LowBits(int n) {
    return (Mask(1) << n) - Mask(1);
}

// Mask with bit i alone.
template <class Mask>
constexpr Mask BitAt(int i) {
    return Mask(1) << i;
}

// The lowest set bit's index (the mask's width for an empty mask).
template <class Mask>
constexpr int LowestBit(Mask m) {
    return std::countr_zero(m);
}
constexpr int LowestBit(WideMask m) { return m.low != 0 ? std::countr_zero(m.low) : 64 + std::countr_zero(m.high); }

// The highest set bit's index; -1 for an empty mask.
template <class Mask>
constexpr int HighestBit(Mask m) {
    return MaskBits<Mask> - 1 - std::countl_zero(m);
}
constexpr int HighestBit(WideMask m) {
    return m.high != 0 ? 127 - std::countl_zero(m.high) : 63 - std::countl_zero(m.low);
}

// How many set bits run up from bit 0.
template <class Mask>
constexpr int LowOnes(Mask m) {
    return std::countr_one(m);
}
constexpr int LowOnes(WideMask m) { return m.low != ~uint64_t(0) ? std::countr_one(m.low) : 64 + std::countr_one(m.high); }

// The set bits, counted in a few word operations: the game is built for plain
// x86-64, where std::popcount is a call into the compiler's library that costs
// the verdict's search a tenth of its instructions.
constexpr int BitCount(uint64_t m) {
    m = m - ((m >> 1) & 0x5555555555555555u);
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((m * 0x0101010101010101u) >> 56);
}
constexpr int BitCount(uint32_t m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
}
constexpr int BitCount(WideMask m) { return BitCount(m.low) + BitCount(m.high); }

// The mask with its lowest set bit cleared.
template <class Mask>
constexpr Mask WithoutLowestBit(Mask m) {
    return m & (m - Mask(1));
}
