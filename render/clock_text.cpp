#include "render/clock_text.h"

#include <algorithm>
#include <cstdio>

std::string ClockText(uint32_t ms) {
    const uint32_t seconds = std::min<uint32_t>(ms / 1000, 99 * 60 + 59);
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", static_cast<unsigned>(seconds / 60),
                  static_cast<unsigned>(seconds % 60));
    return text;
}
