#include "render/clock_text.h"

#include <algorithm>

std::string ClockText(uint32_t ms) {
    const uint32_t seconds = std::min<uint32_t>(ms / 1000, 99 * 60 + 59);
    // Digit by digit: the minutes are at most 99, so the text is always five
    // characters.
    const uint32_t minutes = seconds / 60;
    const uint32_t rest = seconds % 60;
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + minutes / 10);
    text[1] = static_cast<char>('0' + minutes % 10);
    text[3] = static_cast<char>('0' + rest / 10);
    text[4] = static_cast<char>('0' + rest % 10);
    return text;
}
