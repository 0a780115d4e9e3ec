// The game's text face: every text the game shows has all its glyphs, the face
// is bold, and texts are drawn opaque black above the sprites, unfaded, with
// their characters in the 16-pixel cell below their point.
#include <algorithm>

#include "app/main_loop.h"
#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "game/frame_renderer.h"
#include "test_support.h"

namespace {

constexpr uint32_t Black = 0xFF000000;

// Every text of the game: the caption, the start-up failure messages and the
// texts of the title and category screens.
const char* const GameTexts[] = {
    "テッセラム",
    "初期化失敗",
    "アプリケーションの初期化を失敗しました(´･ω･`)",
    "グラフィックスの初期化を失敗しました(´･ω･`)",
    "キーボード入力の初期化を失敗しました(´･ω･`)",
    "サウンドの初期化を失敗しました(´･ω･`)",
    "Ver 0.50",
    "（注）このゲームはVeldmoorの作品を元とした二次同人ゲームです。",
    "ゲームを開始します",
    "問題を作成します",
    "パッドのコンフィグをします",
    "表示形式を切り替えます",
    "ウィンドウモードに切り替えました",
    "フルスクリーンに切り替えました",
    "ゲームを終了します",
    "（次回起動時から有効です）",
    "ゆずりが出題する問題です。",
    "ちさめが出題する問題です。",
    "霧ヶ原の住人からのお便り問題です。",
    "間違いを３回まで教えてくれます。",
    "間違いを教えてくれません。",
};

class TextTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        ASSERT_TRUE(InitGraphics(platform));
    }
    void TearDown() override { CleanupGraphics(platform); }
};

TEST_F(TextTest, EveryGameTextHasAllItsGlyphsInTheBoldFace) {
    TextFont* font = platform.graphics.font.get();
    ASSERT_NE(font, nullptr);
    std::string style = TTF_FontFaceStyleName(font->face);
    bool bold = style.find("Bold") != std::string::npos || (TTF_GetFontStyle(font->face) & TTF_STYLE_BOLD) != 0;
    EXPECT_TRUE(bold) << font->family << " " << style;
    RecordProperty("face", font->family + " " + style + " (" + font->path + ")");
    for (const char* text : GameTexts) {
        EXPECT_EQ(MissingGlyphs(font, text), "") << text << " in " << font->path;
    }
    // And every text of every language of po/.
    for (int language = 0; language < LanguageCount; ++language) {
        for (int id = 0; id < TextCount; ++id) {
            const char* text = TextOf(language, static_cast<TextId>(id));
            EXPECT_EQ(MissingGlyphs(font, text), "") << text << " in " << font->path;
        }
    }
    // The check itself sees a character no Japanese face has.
    EXPECT_EQ(MissingGlyphs(font, "a\U000F0000b"), "\U000F0000");
}

TEST_F(TextTest, TextIsOpaqueBlackAboveFadedSpritesInItsCell) {
    // A fade halfway through: sprites at the fade alpha, then the text.
    state->machine.scene = SceneTitle;
    state->machine.fadePhase = FadeOut;
    state->machine.fadeLevel = 100;
    ClearFrame(platform.graphics, ClearColour);
    ASSERT_TRUE(ReadyToDraw(platform.graphics));
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 16; ++j) DrawAtlas(platform.graphics, MenuBackdropTile, 32 * i, 32 * j, FadeAlpha(ViewOf(*state)));
    }
    DrawScreenText(platform.graphics, "ゲームを開始します", 360, 376);
    PresentFrame(platform.graphics);

    int black = 0;
    int top = ScreenHeight;
    int bottom = -1;
    int left = ScreenWidth;
    for (int y = 340; y < 420; ++y) {
        for (int x = 330; x < 640; ++x) {
            if (ScriptedFramePixel(platform.graphics, x, y) != Black) continue;
            black += 1;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
        }
    }
    EXPECT_GT(black, 150);  // nine bold characters, many fully inked pixels
    EXPECT_GE(left, 360);
    EXPECT_GE(top, 375);
    EXPECT_LE(bottom, 393);
}

TEST_F(TextTest, ForgottenTextsAreRenderedAgain) {
    ClearFrame(platform.graphics, ClearColour);
    DrawScreenText(platform.graphics, "Ver 0.50", 448, 8);
    PresentFrame(platform.graphics);
    ScriptedFramePixel(platform.graphics, 0, 0);  // rasterises the frame, rendering the text once
    ASSERT_EQ(platform.graphics.font.get()->cache.size(), 1u);
    ClearTextCache(platform.graphics.font.get());
    EXPECT_TRUE(platform.graphics.font.get()->cache.empty());
    ClearFrame(platform.graphics, ClearColour);
    DrawScreenText(platform.graphics, "Ver 0.50", 448, 8);
    PresentFrame(platform.graphics);
    int black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 440; x < 540; ++x) black += ScriptedFramePixel(platform.graphics, x, y) == Black;
    }
    EXPECT_GT(black, 20);
    EXPECT_EQ(platform.graphics.font.get()->cache.size(), 1u);
}

}  // namespace
