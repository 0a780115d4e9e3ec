// The clock's "mm:ss", from the first second to the largest time it shows.
#include <gtest/gtest.h>

#include "render/clock_text.h"

TEST(ClockTextTest, WholeSecondsAsMinutesAndSeconds) {
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {999, "00:00"}, {61'999, "01:01"}, {1'800'000, "30:00"}, {5'999'000, "99:59"}, {UINT32_MAX, "99:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.ms), c.text) << c.ms;
}
