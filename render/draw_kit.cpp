// The sprite primitive and the alphas.
#include "render/draw_kit.h"

#include "platform/draw.h"

uint8_t AlphaFromDouble(double value) {
    // Truncation toward zero; values far outside the int range cannot occur for
    // the timers and levels that feed this, but keep the conversion defined.
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<uint8_t>(static_cast<int32_t>(value) & 0xFF);
}

uint8_t FadeAlpha(const SceneView& view) { return AlphaFromDouble(view.fadeLevel); }

void DrawAtlas(Graphics& gfx, const AtlasRect& rect, double x, double y, int alpha) {
    DrawSprite(gfx, rect, static_cast<float>(x), static_cast<float>(y), static_cast<uint8_t>(alpha & 0xFF));
}
