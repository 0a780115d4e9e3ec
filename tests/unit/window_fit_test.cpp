// The picture's place in a window of any size, the mapping of window pixels
// into the picture and back, and the size a first window opens at.
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/window_fit.h"

namespace {

TEST(WindowFit, PictureFillsTheLargestRectangleOfItsAspectCentred) {
    struct Case {
        int width, height;
        PictureFit fit;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},          // a whole multiple: no bars
        {1600, 1000, {133, 0, 1333, 1000}},      // the height filled, bars left and right
        {1920, 1080, {240, 0, 1440, 1080}},
        {800, 1000, {0, 200, 800, 600}},         // the width filled, bars above and below
        {320, 240, {0, 0, 320, 240}},            // smaller than the picture: scaled down
        {0, 0, {0, 0, 0, 0}},
        {-5, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const PictureFit fit = FitPicture(c.width, c.height);
        EXPECT_EQ(fit.x, c.fit.x);
        EXPECT_EQ(fit.y, c.fit.y);
        EXPECT_EQ(fit.width, c.fit.width);
        EXPECT_EQ(fit.height, c.fit.height);
    }
}

// Every window pixel over the picture maps to a picture pixel, never going
// back as the window pixel goes on; the middle of every picture pixel maps
// back to that pixel; the bars map to nothing.
TEST(WindowFit, WindowPixelsAndPicturePixelsMapBothWays) {
    const int sizes[][2] = {{640, 480}, {1280, 960}, {1600, 1000}, {1333, 1000}, {1920, 1200}, {2000, 1501}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const PictureFit fit = FitPicture(w, h);
        int32_t lastX = -1;
        for (int wx = 0; wx < w; ++wx) {
            int32_t px = -1;
            int32_t py = -1;
            const bool inside = PictureFromWindow(w, h, wx, fit.y + fit.height / 2, px, py);
            ASSERT_EQ(inside, wx >= fit.x && wx < fit.x + fit.width) << wx;
            if (!inside) continue;
            ASSERT_GE(px, lastX) << wx;
            ASSERT_LE(px, lastX + 1) << wx;
            lastX = px;
        }
        EXPECT_EQ(lastX, ScreenWidth - 1);
        for (int p = 0; p < ScreenHeight; ++p) {
            int wx = 0;
            int wy = 0;
            WindowFromPicture(w, h, p, p, wx, wy);
            int32_t px = -1;
            int32_t py = -1;
            ASSERT_TRUE(PictureFromWindow(w, h, wx, wy, px, py)) << p;
            ASSERT_EQ(px, p);
            ASSERT_EQ(py, p);
        }
        int32_t px = 0;
        int32_t py = 0;
        EXPECT_FALSE(PictureFromWindow(w, h, -1, h / 2, px, py));
        EXPECT_FALSE(PictureFromWindow(w, h, w / 2, h, px, py));
    }
}

TEST(WindowFit, FirstWindowIsTheLargestWholeMultipleThatFitsComfortably) {
    struct Case {
        int usableWidth, usableHeight, scale;
    };
    const Case cases[] = {
        {1920, 1080, 2}, {1920, 1040, 2},  // a panel takes some of the height
        {1024, 768, 1},  {1280, 1024, 1},  // 1280 by 960 would leave no room for the frame
        {2560, 1440, 2}, {3840, 2160, 4},
        {800, 600, 1},   {0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstWindowScale(c.usableWidth, c.usableHeight), c.scale) << c.usableWidth << "x" << c.usableHeight;
    }
}

}  // namespace
