// Drawing of the three menu screens: the title (with the pad panel and the
// display-mode notice), the category choice and the grid of 20 puzzles with a
// preview on every cleared one; and the texts of the title and category screens.
#include "render/menu_screens.h"

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "render/frame_renderer.h"

namespace {

// The texts, in the order they are drawn.
constexpr const char* VersionText = "Ver 0.50";
constexpr const char* NoteText = "（注）このゲームはVeldmoorの作品を元とした二次同人ゲームです。";
constexpr const char* TitleDescriptions[TitleItemCount] = {
    "ゲームを開始します",
    "問題を作成します",
    "パッドのコンフィグをします",
    "表示形式を切り替えます",
    "ゲームを終了します",
};
constexpr const char* WindowModeNotice = "ウィンドウモードに切り替えました";
constexpr const char* FullscreenNotice = "フルスクリーンモードに切り替えました";
constexpr const char* NextStartNotice = "（次回起動時から有効です）";
constexpr const char* CategorySetters[CategoryCount] = {
    "ゆずりが出題する問題です。",
    "ちさめが出題する問題です。",
    "霧ヶ原の住人からのお便り問題です。",
};
constexpr const char* MistakesShownText = "間違いを３回まで教えてくれます。";
constexpr const char* MistakesHiddenText = "間違いを教えてくれません。";

void DrawBandRow(Graphics& gfx, int x, int y, int count) {
    for (int i = 0; i < count; ++i) DrawAtlas(gfx, BandTile, x + 32 * i, y, AlphaBand);
}

// The heading and the illustration that the title and category screens share.
void DrawHeadingAndIllustration(Graphics& gfx) {
    DrawAtlas(gfx, HeadingBackingWide, 64, 32, AlphaBacking);
    DrawAtlas(gfx, TitleLogo, 64, 32, AlphaOpaque);
    DrawAtlas(gfx, SideIllustration, 64, 112, AlphaOpaque);
}

// The joystick button numbers of confirm, cancel and pause while they are being
// captured; the one waiting for its button blinks.
void DrawPadPanel(const GameState& state, Graphics& gfx) {
    DrawAtlas(gfx, PadCaptions, 400, 404, AlphaOpaque);
    const int xs[3] = {422, 470, 518};
    for (int b = 0; b < 3; ++b) {
        bool capturing = state.titleStep == TitleStepCaptureConfirm + b;
        if (capturing && state.blinkTimer <= 0.5) continue;
        DrawAtlas(gfx, PadDigits(state.ButtonMap[b]), xs[b], 420, AlphaOpaque);
    }
}

void DrawTitleScreen(const GameState& state, Graphics& gfx) {
    const int fade = FadeAlpha(state);
    // 1. Bands behind the version label, the description lines and the note line.
    DrawBandRow(gfx, 384, 0, 8);
    for (int i = 0; i < 9; ++i) {
        DrawAtlas(gfx, BandTile, 352 + 32 * i, 368, AlphaBand);
        if (state.titleStep == TitleStepNotice) DrawAtlas(gfx, BandTile, 352 + 32 * i, 400, AlphaBand);
    }
    DrawBandRow(gfx, 64, 448, 16);
    // 2. and 3. Heading and illustration.
    DrawHeadingAndIllustration(gfx);
    // 4. The five menu items and 5. the cursor, 40 pixels apart.
    DrawAtlas(gfx, TitleMenuImage, 380, 164, fade);
    DrawAtlas(gfx, MenuCursor, 340, 184 + 40 * state.titleCursor, fade);
    // 6. The pad panel during the capture of the pad configuration.
    if (IsPadCaptureStep(state.titleStep)) DrawPadPanel(state, gfx);
}

void DrawCategoryScreen(const GameState& state, Graphics& gfx) {
    const int fade = FadeAlpha(state);
    // 1. Bands behind the version label, the two description lines and the note line.
    DrawBandRow(gfx, 384, 0, 8);
    DrawBandRow(gfx, 352, 368, 9);
    DrawBandRow(gfx, 352, 336, 9);
    DrawBandRow(gfx, 64, 448, 16);
    // 2. and 3. Heading and illustration.
    DrawHeadingAndIllustration(gfx);
    // 4. The three categories and 5. the cursor.
    DrawAtlas(gfx, CategoryMenuImage, 380, 168, fade);
    DrawAtlas(gfx, MenuCursor, 340, 184 + 40 * state.categoryCursor, fade);
}

// Step 3 of the puzzle grid: the picture of each cleared puzzle at 3 pixels a
// cell, centred on its card, from the miniatures loaded when the grid was entered.
void DrawPreviews(const GameState& state, Graphics& gfx, int fade) {
    for (int p = 0; p < PuzzlesPerCategory; ++p) {
        if (state.puzzleState[state.category][p] != ProgressCleared) continue;
        const PuzzlePreview& preview = state.previews[p];
        const double d = 7.5 * preview.sizeClass;
        const double left = 96.5 + 112 * (p % 5) - d;
        const double top = 104.5 + 96 * (p / 5) - d;
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                if (preview.cells[x][y] == 1) DrawAtlas(gfx, PreviewDot, left + 3 * x, top + 3 * y, fade);
            }
        }
    }
}

void DrawPuzzleSelectScreen(const GameState& state, Graphics& gfx) {
    const int fade = FadeAlpha(state);
    // 1. The heading on its backing.
    DrawAtlas(gfx, HeadingBackingNarrow, 128, 0, AlphaBacking);
    DrawAtlas(gfx, SelectHeading, 128, 0, AlphaOpaque);
    // 2. A card and a label for each of the 20 slots, column by column.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            int p = 5 * r + c;
            const ScreenRect card = PuzzleCardRect(c, r);
            DrawAtlas(gfx, PuzzleCards(state.puzzleState[state.category][p]), card.left, card.top, fade);
            DrawAtlas(gfx, PuzzleNumbers(p), card.left, card.top, fade);
        }
    }
    // 3. The previews of the cleared puzzles.
    DrawPreviews(state, gfx, fade);
    // 4. The cursor.
    DrawAtlas(gfx, MenuCursor, 40 + 112 * state.selectColumn, 136 + 96 * state.selectRow, fade);
}

// The version label and the note line, shared by the title and category screens.
void DrawSharedTexts(Graphics& gfx) {
    DrawScreenText(gfx, VersionText, 448, 8);
    DrawScreenText(gfx, NoteText, 70, 456);
}

void DrawTitleTexts(const GameState& state, Graphics& gfx) {
    DrawSharedTexts(gfx);
    const bool notice = state.titleStep == TitleStepNotice;
    const char* line = nullptr;
    if (state.titleCursor == TitleItemDisplayMode && notice) {
        if (state.fullscreenSetting == 0) line = WindowModeNotice;
        if (state.fullscreenSetting == 1) line = FullscreenNotice;
    } else if (state.titleCursor >= 0 && state.titleCursor < TitleItemCount) {
        line = TitleDescriptions[state.titleCursor];
    }
    if (line != nullptr) DrawScreenText(gfx, line, 360, 376);
    if (notice) DrawScreenText(gfx, NextStartNotice, 360, 408);
}

// The lines follow the item under the cursor, before any category is chosen.
void DrawCategoryTexts(const GameState& state, Graphics& gfx) {
    DrawSharedTexts(gfx);
    const int c = state.categoryCursor;
    if (c >= 0 && c < CategoryCount) DrawScreenText(gfx, CategorySetters[c], 360, 344);
    if (c == CategoryFirst) DrawScreenText(gfx, MistakesShownText, 360, 376);
    if (c == CategorySecond || c == CategoryUser) DrawScreenText(gfx, MistakesHiddenText, 360, 376);
}

}  // namespace

void DrawMenuScreen(const GameState& state, Graphics& gfx) {
    switch (state.scene) {
        case SceneTitle: DrawTitleScreen(state, gfx); break;
        case SceneCategory: DrawCategoryScreen(state, gfx); break;
        case ScenePuzzleSelect: DrawPuzzleSelectScreen(state, gfx); break;
        default: break;
    }
}

void DrawMenuTexts(const GameState& state, Graphics& gfx) {
    switch (state.scene) {
        case SceneTitle: DrawTitleTexts(state, gfx); break;
        case SceneCategory: DrawCategoryTexts(state, gfx); break;
        default: break;
    }
}
