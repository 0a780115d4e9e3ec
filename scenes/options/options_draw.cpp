// The options screen. Its texts are drawn by the text face, which keeps each
// string it rendered: a volume is one of eleven strings.
#include "scenes/options/options_draw.h"

#include <string>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/menu_kit.h"

namespace {

constexpr TextId RowLabels[OptionsRowCount] = {
    TextOptionsLanguage, TextOptionsMusic, TextOptionsEffects, TextOptionsFullScreen, TextOptionsBack,
};
constexpr TextId RowDescriptions[OptionsRowCount] = {
    TextOptionsLanguageHelp, TextOptionsMusicHelp, TextOptionsEffectsHelp, TextOptionsFullScreenHelp,
    TextOptionsBackHelp,
};

constexpr int LabelX = 364;
constexpr int ValueX = 512;

// A volume as its step of ten.
std::string VolumeText(int level) { return std::to_string(level) + " / 10"; }

}  // namespace

void DrawOptionsScreen(const OptionsState& options, const SceneView& view, Graphics& gfx) {
    const int fade = FadeAlpha(view);
    // Bands behind the version label, every row and the description line.
    DrawBandRow(gfx, 384, 0, 8);
    for (int row = 0; row < OptionsRowCount; ++row) DrawBandRow(gfx, 352, OptionsRowRect(row).top + 4, 9);
    DrawBandRow(gfx, 352, 368, 9);
    DrawBandRow(gfx, 64, 448, 16);
    DrawHeadingAndIllustration(gfx, view.language);
    DrawAtlas(gfx, MenuCursor, OptionsRowRect(0).left, OptionsRowRect(options.optionsCursor).top + 4, fade);
}

void DrawOptionsTexts(const OptionsState& options, const SceneView& view, Graphics& gfx) {
    const int language = view.language;
    DrawSharedTexts(gfx, language);
    for (int row = 0; row < OptionsRowCount; ++row) {
        const int y = OptionsRowRect(row).top + 12;
        DrawScreenText(gfx, TextOf(language, RowLabels[row]), LabelX, y);
        std::string value;
        switch (row) {
            case OptionsRowLanguage:
                value = TextOf(language, TextOptionsLanguageName);  // each language by its own name
                break;
            case OptionsRowMusic: value = VolumeText(view.musicVolume); break;
            case OptionsRowEffects: value = VolumeText(view.effectsVolume); break;
            case OptionsRowFullScreen: value = TextOf(language, view.fullscreenNow ? TextOn : TextOff); break;
            default: break;
        }
        if (!value.empty()) DrawScreenText(gfx, value.c_str(), ValueX, y);
    }
    const int c = options.optionsCursor;
    if (c >= 0 && c < OptionsRowCount) DrawScreenText(gfx, TextOf(language, RowDescriptions[c]), 360, 376);
}
