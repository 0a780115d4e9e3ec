// The options screen. Its texts are drawn by the text face, which keeps each
// string it rendered: a volume is one of eleven strings.
#include "scenes/options/options_draw.h"

#include <string>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "render/menu_kit.h"

namespace {

constexpr const char* RowLabels[OptionsRowCount] = {
    "言語", "音楽の音量", "効果音の音量", "フルスクリーン", "タイトルへもどる",
};
constexpr const char* RowDescriptions[OptionsRowCount] = {
    "左右で言語を切り替えます",
    "左右で音楽の音量を変えます",
    "左右で効果音の音量を変えます",
    "ウィンドウと全画面を切り替えます",
    "タイトルにもどります",
};
// Each language by its own name.
constexpr const char* LanguageNames[LanguageCount] = {"日本語", "English"};
constexpr const char* OnText = "オン";
constexpr const char* OffText = "オフ";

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
    DrawHeadingAndIllustration(gfx);
    DrawAtlas(gfx, MenuCursor, OptionsRowRect(0).left, OptionsRowRect(options.optionsCursor).top + 4, fade);
}

void DrawOptionsTexts(const OptionsState& options, const SceneView& view, Graphics& gfx) {
    DrawSharedTexts(gfx);
    for (int row = 0; row < OptionsRowCount; ++row) {
        const int y = OptionsRowRect(row).top + 12;
        DrawScreenText(gfx, RowLabels[row], LabelX, y);
        std::string value;
        switch (row) {
            case OptionsRowLanguage:
                value = LanguageNames[view.language >= 0 && view.language < LanguageCount ? view.language : 0];
                break;
            case OptionsRowMusic: value = VolumeText(view.musicVolume); break;
            case OptionsRowEffects: value = VolumeText(view.effectsVolume); break;
            case OptionsRowFullScreen: value = view.fullscreenNow ? OnText : OffText; break;
            default: break;
        }
        if (!value.empty()) DrawScreenText(gfx, value.c_str(), ValueX, y);
    }
    const int c = options.optionsCursor;
    if (c >= 0 && c < OptionsRowCount) DrawScreenText(gfx, RowDescriptions[c], 360, 376);
}
