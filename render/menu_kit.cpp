// The shared parts of the title and category screens.
#include "render/menu_kit.h"

#include "platform/draw.h"
#include "puzzle/texts.h"

namespace {

constexpr const char* VersionText = "Ver 0.50";

}  // namespace

// Tiles step 32 pixels to the right, so a count of 8 from x 384 puts the last tile at x 608; a
// count of 0 or less draws nothing.
void DrawBandRow(Graphics& gfx, int x, int y, int count) {
    for (int i = 0; i < count; ++i) DrawAtlas(gfx, BandTile, x + 32 * i, y, AlphaBand);
}

void DrawHeadingAndIllustration(Graphics& gfx, int language) {
    DrawAtlas(gfx, HeadingBackingWide, 64, 32, AlphaBacking);
    DrawAtlas(gfx, TitleLogo, 64, 32, AlphaOpaque);
    DrawAtlas(gfx, SideIllustration, 64, 112, AlphaOpaque);
    // Another language's speech bubble over the Japanese one.
    const AtlasRect words = InLanguage(SideIllustrationWords, language);
    // An unchanged rect means the language has no bubble of its own, so the Japanese words already
    // drawn stay.
    if (!(words == SideIllustrationWords)) {
        // The bubble keeps its atlas offset from the illustration: words 40 pixels right of the
        // illustration's left in the atlas land at x 104.
        DrawAtlas(gfx, words, 64 + SideIllustrationWords.left - SideIllustration.left,
                  112 + SideIllustrationWords.top - SideIllustration.top, AlphaOpaque);
    }
}

void DrawSharedTexts(Graphics& gfx, int language) {
    DrawScreenText(gfx, VersionText, 448, 8);
    DrawScreenText(gfx, TextOf(language, TextFanGameNote), 70, 456);
}
