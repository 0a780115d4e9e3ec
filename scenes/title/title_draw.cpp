// The title screen.
#include "scenes/title/title_draw.h"

#include <string>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/menu_kit.h"
#include "render/write_failure_text.h"

namespace {

constexpr TextId TitleDescriptions[TitleItemCount] = {
    TextTitleStartHelp,   TextTitleEditorHelp,  TextTitlePadHelp,
    TextTitleDisplayModeHelp, TextTitleOptionsHelp, TextTitleQuitHelp,
};
// The band of the line that describes the item under the cursor, below the
// menu; the notice's second line and the pad panel below it.
constexpr int DescriptionBandY = 384;


// The pad panel's digits: confirm, cancel, pause and the hint, 48 pixels apart.
constexpr int PadDigitXs[4] = {422, 470, 518, 566};

// The joystick button numbers of confirm, cancel, pause and the hint while they
// are being captured; the one waiting for its button blinks. The hint's number
// is left out while confirm, cancel or pause holds it: then no button asks a hint.
void DrawPadPanel(const TitleState& title, const SceneView& view, Graphics& gfx) {
    DrawAtlas(gfx, InLanguage(PadCaptions, view.language), 400, DescriptionBandY + 36, AlphaOpaque);
    DrawAtlas(gfx, BandTile, PadDigitXs[3] - 8, DescriptionBandY + 36, AlphaBand);
    for (int b = 0; b < 4; ++b) {
        const bool capturing = title.titleStep == TitleStepCaptureConfirm + b;
        if (capturing && view.blinkTimer <= 0.5) continue;
        const int button = b == 3 ? view.hintButton : view.buttonMap != nullptr ? view.buttonMap[b] : b;
        if (button < 0 || button > 9) continue;
        DrawAtlas(gfx, PadDigits(button), PadDigitXs[b], DescriptionBandY + 52, AlphaOpaque);
    }
}

}  // namespace

void DrawTitleScreen(const TitleState& title, const SceneView& view, Graphics& gfx) {
    const int fade = FadeAlpha(view);
    // Bands behind the version label, the description lines and the note line.
    DrawBandRow(gfx, 384, 0, 8);
    for (int i = 0; i < 9; ++i) {
        DrawAtlas(gfx, BandTile, 352 + 32 * i, DescriptionBandY, AlphaBand);
        if (title.titleStep == TitleStepNotice) {
            DrawAtlas(gfx, BandTile, 352 + 32 * i, DescriptionBandY + 32, AlphaBand);
        }
    }
    DrawBandRow(gfx, 64, 448, 16);
    // Heading and illustration.
    DrawHeadingAndIllustration(gfx, view.language);
    // The six menu items and the cursor, 35 pixels apart: each item's pill
    // 6 pixels below the top of its row, the cursor's tip 7 into the pill.
    for (int i = 0; i < TitleItemCount; ++i) DrawAtlas(gfx, InLanguage(TitleMenuItem(i), view.language), 380, TitleItemRect(i).top + 2, fade);
    // Continue, above them, only when a puzzle was left unfinished.
    if (title.continueOffered) {
        const ScreenRect item = TitleItemRect(-1);
        DrawBandRow(gfx, item.left + 32, item.top + 4, 5);
        DrawScreenText(gfx, TextOf(view.language, TextTitleContinue), item.left + 48, item.top + 12);
    }
    const int row = title.titleCursor == TitleItemContinue ? -1 : title.titleCursor;
    DrawAtlas(gfx, MenuCursor, 340, TitleItemRect(row).top + 12, fade);
    // The pad panel during the capture of the pad configuration.
    if (IsPadCaptureStep(title.titleStep)) DrawPadPanel(title, view, gfx);
}

void DrawTitleTexts(const TitleState& title, const SceneView& view, Graphics& gfx) {
    const int language = view.language;
    DrawSharedTexts(gfx, language);
    const bool notice = title.titleStep == TitleStepNotice;
    const char* line = nullptr;
    const bool kept = title.displayModeFailure == WriteDone;
    if (title.titleCursor == TitleItemDisplayMode && notice) {
        if (!kept) line = TextOf(language, TextTitleModeNotKept);
        else if (view.fullscreenSetting == 0) line = TextOf(language, TextTitleWindowModeNotice);
        else if (view.fullscreenSetting == 1) line = TextOf(language, TextTitleFullScreenNotice);
    } else if (title.titleCursor == TitleItemPadConfiguration && title.noControllerNotice) {
        line = TextOf(language, TextTitleNoController);
    } else if (title.titleCursor >= 0 && title.titleCursor < TitleItemCount) {
        line = TextOf(language, TitleDescriptions[title.titleCursor]);
    } else if (title.titleCursor == TitleItemContinue) {
        line = TextOf(language, TextTitleContinueHelp);
    }
    if (line != nullptr) DrawScreenText(gfx, line, 360, DescriptionBandY + 8);
    // The hint's caption beside the pad panel's three.
    if (IsPadCaptureStep(title.titleStep)) {
        DrawScreenText(gfx, TextOf(language, TextPauseHint), PadDigitXs[3] - 6, DescriptionBandY + 34);
    }
    if (notice && kept) DrawScreenText(gfx, TextOf(language, TextTitleNextStartNotice), 360, DescriptionBandY + 40);
    if (notice && !kept) {
        const std::string why = Aside(language, WriteFailureReason(language, title.displayModeFailure));
        DrawScreenText(gfx, why.c_str(), 360, DescriptionBandY + 40);
    }
}
