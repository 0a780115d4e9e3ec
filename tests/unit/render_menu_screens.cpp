// The menu screens' draw calls: the title's bands, texts and blinking pad panel,
// the category texts that follow the cursor, and the puzzle grid's cards and
// previews of cleared puzzles (which load every puzzle of the category).
#include <cstdio>
#include <filesystem>

#include "puzzle/catalogue.h"
#include "puzzle/user_puzzle_file.h"
#include "tests/unit/render_draw_log.h"

namespace {

using Lines = std::vector<std::string>;

const char* const Version = "Ver 0.50";
const char* const Note = "（注）このゲームはVeldmoorの作品を元とした二次同人ゲームです。";

class MenuScreenTest : public RenderTest {};

TEST_F(MenuScreenTest, TitleTextsFollowTheCursorAndTheDisplayModeNotice) {
    struct TextCase {
        int cursor, step, fullscreen;
        Lines lines;  // after the version label and the note line
        bool noController = false;  // the pad configuration was refused
    };
    const TextCase cases[] = {
        {0, 0, 0, {"ゲームを開始します"}},
        {1, 0, 0, {"問題を作成します"}},
        {2, 5, 0, {"パッドのコンフィグをします"}},
        {2, 0, 0, {"パッドが接続されていません"}, true},
        {3, 0, 1, {"表示形式を切り替えます"}},
        {3, 9, 0, {"ウィンドウモードに切り替えました", "（次回起動時から有効です）"}},
        {3, 9, 1, {"フルスクリーンに切り替えました", "（次回起動時から有効です）"}},
        {4, 0, 0, {"言語や音量を設定します"}},
        {5, 0, 0, {"ゲームを終了します"}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.cursor * 100 + c.step * 10 + c.fullscreen);
        state->title.titleCursor = c.cursor;
        state->title.titleStep = static_cast<TitleStep>(c.step);
        state->settings.fullscreenSetting = c.fullscreen;
        state->title.noControllerNotice = c.noController;
        state->machine.fadeLevel = 0;  // texts do not fade
        Frame();
        Lines want = {Version, Note};
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        // The pad panel's hint caption, beside the three the picture holds.
        const bool padPanel = IsPadCaptureStep(c.step);
        if (padPanel) want.push_back("ヒント");
        EXPECT_EQ(Texts(), want);
        const auto& draws = Scripted().draws;
        auto at = [&](const std::string& text) {
            for (const DrawCall& d : draws) {
                if (d.text == text) return std::pair<float, float>(d.x, d.y);
            }
            return std::pair<float, float>(-1, -1);
        };
        EXPECT_EQ(at(Version), (std::pair<float, float>(448, 8)));
        EXPECT_EQ(at(Note), (std::pair<float, float>(70, 456)));
        EXPECT_EQ(at(c.lines[0]), (std::pair<float, float>(360, 392)));
        if (c.lines.size() > 1) {
            EXPECT_EQ(at(c.lines[1]), (std::pair<float, float>(360, 424)));
        }
        // The notice line gets a band of its own behind it, the hint's caption
        // one tile.
        EXPECT_EQ(DrawsOf(BandTile).size(), c.step == 9 ? 42u : padPanel ? 34u : 33u);
        EXPECT_EQ(AlphaAt(BandTile, 352, 416), c.step == 9 ? 120 : -1);
        // Texts lie above every sprite.
        EXPECT_TRUE(draws[draws.size() - want.size() - 1].text.empty());
    }
}

TEST_F(MenuScreenTest, TitleDrawsItsPartsInOrderWithTheirAlphas) {
    state->machine.fadeLevel = 77;
    state->title.titleCursor = 2;
    Frame();
    int headingBacking = IndexOf(HeadingBackingWide, 64, 32);
    EXPECT_GT(headingBacking, IndexOf(BandTile, 544, 448));
    EXPECT_EQ(IndexOf(TitleLogo, 64, 32), headingBacking + 1);
    EXPECT_EQ(Scripted().draws[headingBacking].alpha, 63);
    EXPECT_EQ(AlphaAt(TitleLogo, 64, 32), 255);
    EXPECT_EQ(AlphaAt(SideIllustration, 64, 112), 255);
    for (int i = 0; i < TitleItemCount; ++i) EXPECT_EQ(AlphaAt(TitleMenuItem(i), 380, 174 + 35 * i), 77) << i;
    EXPECT_EQ(AlphaAt(MenuCursor, 340, 254), 77);
    EXPECT_TRUE(DrawsOf(PadCaptions).empty());
    EXPECT_TRUE(DrawsOf(CategoryMenuImage).empty());
}

TEST_F(MenuScreenTest, PadDigitBeingCapturedBlinks) {
    state->settings.ButtonMap[0] = 4;
    state->settings.ButtonMap[1] = 7;
    state->settings.ButtonMap[2] = 9;
    struct BlinkCase {
        int step;
        double blink;
        int hint;  // the hint's button; 7 is cancel's, so no hint digit shows
        bool shown[4];
    };
    const BlinkCase cases[] = {
        {2, 0.5, 3, {false, true, true, true}},   {2, 0.5001, 3, {true, true, true, true}},
        {3, 0.2, 3, {true, false, true, true}},   {4, 0.0, 3, {true, true, false, true}},
        {4, 0.9, 3, {true, true, true, true}},    {5, 0.1, 3, {true, true, true, false}},
        {5, 0.9, 3, {true, true, true, true}},    {5, 0.9, 7, {true, true, true, false}},
    };
    const float xs[4] = {422, 470, 518, 566};
    for (const BlinkCase& c : cases) {
        SCOPED_TRACE(c.step * 100 + c.hint * 10 + c.blink);
        state->title.titleStep = static_cast<TitleStep>(c.step);
        state->clock.blinkTimer = c.blink;
        state->settings.hintButton = c.hint;
        state->machine.fadeLevel = 30;
        Frame();
        EXPECT_EQ(AlphaAt(PadCaptions, 400, 420), 255);
        const int32_t buttons[4] = {state->settings.ButtonMap[0], state->settings.ButtonMap[1],
                                    state->settings.ButtonMap[2], c.hint};
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(AlphaAt(PadDigits(buttons[b]), xs[b], 436), c.shown[b] ? 255 : -1) << "digit " << b;
        }
    }
}

TEST_F(MenuScreenTest, CategoryTextsFollowTheCursorNotTheChosenCategory) {
    state->machine.scene = SceneCategory;
    state->machine.category = CategoryUser;
    const Lines want[3] = {
        {Version, Note, "ゆずりが出題する問題です。", "間違いを３回まで教えてくれます。"},
        {Version, Note, "ちさめが出題する問題です。", "間違いを教えてくれません。"},
        {Version, Note, "霧ヶ原の住人からのお便り問題です。", "間違いを教えてくれません。"},
    };
    for (int c = 0; c < 3; ++c) {
        state->categoryMenu.categoryCursor = c;
        Frame();
        EXPECT_EQ(Texts(), want[c]);
        EXPECT_EQ(AlphaAt(MenuCursor, 340, 184 + 40 * c), 255);
    }
    EXPECT_GE(IndexOf(CategoryMenuImage, 380, 168), 0);
    EXPECT_EQ(DrawsOf(BandTile).size(), 42u);
    EXPECT_LT(IndexOf(BandTile, 608, 368), IndexOf(BandTile, 352, 336)) << "the lower band row comes first";
}

// Once a puzzle is imported the category menu's fourth item, the library, is a
// painted pill below the other three, from its language's place in the atlas
// and with the menu's fade; it brings no line of text of its own, and without
// imports nothing is drawn there.
TEST_F(MenuScreenTest, TheLibraryItemIsAPaintedPillInTheLanguageShown) {
    state->machine.scene = SceneCategory;
    state->machine.fadeLevel = 90;
    for (const bool shown : {false, true}) {
        for (int language = 0; language < LanguageCount; ++language) {
            SCOPED_TRACE(language * 10 + shown);
            state->categoryMenu.libraryShown = shown;
            state->categoryMenu.categoryCursor = shown ? CategoryCount : 0;
            state->settings.language = language;
            Frame();
            const AtlasRect pill = InLanguage(CategoryLibraryItem, language);
            EXPECT_EQ(pill == CategoryLibraryItem, language == LanguageJapanese);
            EXPECT_EQ(AlphaAt(pill, 380, 288), shown ? 90 : -1);
            EXPECT_EQ(DrawsOf(BandTile).size(), 42u) << "no band behind the item";
            for (const std::string& line : Texts()) EXPECT_NE(line, TextOf(language, TextCategoryLibrary));
            if (shown) {
                EXPECT_EQ(AlphaAt(MenuCursor, 340, 184 + 40 * CategoryCount), 90);
            }
        }
    }
}

// The language of the options is read by every frame's drawing: the same
// screen in the next frame speaks the other language, nothing else changed.
TEST_F(MenuScreenTest, TextsFollowTheLanguageFromTheNextFrame) {
    const char* const EnglishNote = "Note: a fan game built on the works of Veldmoor.";
    const struct {
        Scene scene;
        int language;
        Lines lines;
    } cases[] = {
        {SceneOptions, LanguageJapanese,
         {Version, Note, "言語", "日本語", "音楽の音量", "10 / 10", "効果音の音量", "10 / 10", "フルスクリーン", "オフ",
          "タイトルへもどる", "左右で言語を切り替えます"}},
        {SceneOptions, LanguageEnglish,
         {Version, EnglishNote, "Language", "English", "Music volume", "10 / 10", "Effects volume", "10 / 10",
          "Full screen", "Off", "Back to the title", "Left and right change the language"}},
        {SceneTitle, LanguageEnglish, {Version, EnglishNote, "Starts the game"}},
        {SceneCategory, LanguageEnglish,
         {Version, EnglishNote, "Puzzles set by Yuzuri.", "Up to three mistakes are shown."}},
        {SceneTitle, LanguageJapanese, {Version, Note, "ゲームを開始します"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " in language " + std::to_string(c.language));
        state->machine.scene = c.scene;
        state->settings.language = c.language;
        Frame();
        EXPECT_EQ(Texts(), c.lines);
    }
}

// Writes slot n as a 62-byte user puzzle file of the given size class whose
// whole square is filled.
void WriteFilledUserPuzzle(int n, int sizeClass) {
    std::filesystem::create_directories("edit");
    unsigned char bytes[62] = {};
    bytes[0] = static_cast<unsigned char>(sizeClass);
    for (int i = 1; i <= 10; ++i) bytes[i] = BlankGlyph;
    const int side = 5 * (sizeClass + 1);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int cell = 20 * y + x;
            bytes[12 + cell / 8] |= static_cast<unsigned char>(1 << (cell % 8));
        }
    }
    FILE* file = std::fopen(UserPuzzlePath(GameState{}, n).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes, 1, sizeof bytes, file);
    std::fclose(file);
}

TEST_F(MenuScreenTest, PuzzleGridWithoutClearedPuzzlesDrawsCardsLabelsAndTheCursorPuzzlesSize) {
    state->machine.scene = ScenePuzzleSelect;
    state->machine.category = CategorySecond;
    state->machine.puzzleIndex = 13;
    state->progress.puzzleState[1][6] = 2;
    state->select.selectColumn = 3;
    state->select.selectRow = 2;
    RefreshPreviews(state->select.previews, CategorySecond, state->settings.puzzleFolder, Puzzle{});
    Frame();
    EXPECT_EQ(DrawsOf(PuzzleCards(0)).size() + DrawsOf(PuzzleCards(2)).size(), 20u);
    EXPECT_GE(IndexOf(PuzzleCards(2), 56 + 112, 72 + 96), 0);
    for (int p = 0; p < 20; ++p) {
        float x = 56 + 112 * (p % 5);
        float y = 72 + 96 * (p / 5);
        int card = IndexOf(PuzzleCards(p == 6 ? 2 : 0), x, y);
        EXPECT_EQ(IndexOf(PuzzleNumbers(p), x, y), card + 1) << p;
    }
    // Cards go column by column: puzzle 5 (column 0, row 1) before puzzle 1.
    EXPECT_LT(IndexOf(PuzzleNumbers(5), 56, 168), IndexOf(PuzzleNumbers(1), 168, 72));
    EXPECT_TRUE(DrawsOf(PreviewDot).empty());
    EXPECT_EQ(AlphaAt(MenuCursor, 376, 328), 255);
    EXPECT_EQ(Scripted().draws.back().rect, MenuCursor);
    EXPECT_EQ(AlphaAt(HeadingBackingNarrow, 128, 0), 63);
    const PuzzlePreview& under = state->select.previews[13];
    const std::string size = std::to_string(under.width) + "×" + std::to_string(under.height);
    EXPECT_EQ(Texts(), (std::vector<std::string>{size, "ベスト --:--"})) << "never cleared: no best time";
    EXPECT_EQ(state->machine.puzzleIndex, 13);
}

TEST_F(MenuScreenTest, PuzzleGridShowsTheBestTimeOfThePuzzleUnderTheCursorOnly) {
    state->machine.scene = ScenePuzzleSelect;
    state->machine.category = CategoryFirst;
    RefreshPreviews(state->select.previews, CategoryFirst, state->settings.puzzleFolder, Puzzle{});
    state->progress.records.push_back({state->select.previews[1].clueHash, 83'999, 0, true, false});
    state->progress.records.push_back({state->select.previews[2].clueHash, 6'000'000, 0, true, false});
    struct Case {
        int column;
        const char* best;
    };
    // Whole seconds, cut (not rounded); beyond 99:59 the clock stops there.
    for (const Case& c : {Case{0, "ベスト --:--"}, Case{1, "ベスト 01:23"}, Case{2, "ベスト 99:59"}}) {
        state->select.selectColumn = c.column;
        Frame();
        ASSERT_EQ(Texts().size(), 2u) << c.column;
        EXPECT_EQ(Texts()[1], c.best) << c.column;
    }
    // A user slot without a file says nothing.
    state->machine.category = CategoryUser;
    state->progress.puzzleState[2][0] = ProgressFileMissing;
    state->select.selectColumn = 0;
    Frame();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MenuScreenTest, PreviewsOfClearedPuzzlesAreCentredOnTheirCards) {
    WriteFilledUserPuzzle(0, 0);
    WriteFilledUserPuzzle(19, 3);
    WriteFilledUserPuzzle(7, 1);  // present but not cleared: no preview
    state->machine.scene = ScenePuzzleSelect;
    state->machine.category = CategoryUser;
    state->machine.puzzleIndex = 4;
    for (int p = 0; p < 20; ++p) state->progress.puzzleState[2][p] = 2;
    state->progress.puzzleState[2][0] = 1;
    state->progress.puzzleState[2][7] = 0;
    state->progress.puzzleState[2][19] = 1;
    state->machine.fadeLevel = 140;
    RefreshPreviews(state->select.previews, CategoryUser, state->settings.puzzleFolder, Puzzle{});  // as on entering the grid
    Frame();
    auto dots = DrawsOf(PreviewDot);
    ASSERT_EQ(dots.size(), 25u + 400u);
    // Slot 0, 5 by 5: from (96.5, 104.5), 3 pixels a cell, column by column.
    EXPECT_FLOAT_EQ(dots[0].x, 96.5f);
    EXPECT_FLOAT_EQ(dots[0].y, 104.5f);
    EXPECT_FLOAT_EQ(dots[1].y, 107.5f);
    EXPECT_FLOAT_EQ(dots[24].x, 108.5f);
    EXPECT_FLOAT_EQ(dots[24].y, 116.5f);
    // Slot 19, 20 by 20: from (522, 370), centred on (552, 400).
    EXPECT_FLOAT_EQ(dots[25].x, 522);
    EXPECT_FLOAT_EQ(dots[25].y, 370);
    EXPECT_FLOAT_EQ(dots.back().x, 579);
    EXPECT_FLOAT_EQ(dots.back().y, 427);
    for (const DrawCall& d : dots) EXPECT_EQ(d.alpha, 140);
    // The previews lie over the cards and under the cursor.
    EXPECT_GT(IndexOf(PreviewDot, 96.5f, 104.5f), IndexOf(PuzzleNumbers(19), 504, 360));
    EXPECT_EQ(state->machine.puzzleIndex, 4);
}

}  // namespace

// The library's last page of two: the entries of that page only, a star and
// the best time on the one cleared, an untitled one named so, each verdict's
// mark with its words beside it, and only the arrow back to the first page; in
// English the same with its words, and the first page's marks of all four verdicts.
TEST_F(MenuScreenTest, TheLibraryShowsItsPageWithStarsTimesAndTheArrowsThatLead) {
    state->machine.scene = SceneLibrary;
    for (int i = 0; i < 22; ++i) {
        LibraryEntry entry;
        entry.file = std::to_string(i) + ".non";
        entry.clueHash = 100 + static_cast<uint64_t>(i);
        entry.width = 30;
        entry.height = 35;
        entry.verdict = i == 20 ? VerdictSeveralAnswers
                        : i == 21 ? VerdictLineSolvable
                                  : static_cast<PuzzleVerdict>(VerdictLineSolvable + i % 4);
        entry.title = i == 21 ? "" : "P" + std::to_string(i);
        state->library.entries.push_back(entry);
    }
    PuzzleRecord record;
    record.clueHash = 121;
    record.bestMs = 83000;
    state->progress.records.push_back(record);
    state->library.libraryCursor = 21;
    Frame();
    EXPECT_EQ(Texts(), (Lines{"取り込んだパズル", "2 / 2 ページ", "P20", "30×35", "答えが複数", "★", "（無題）",
                              "30×35", "理詰めで解ける", "01:23", "< 前のページ"}));
    EXPECT_GE(IndexOf(LibraryVerdictMarks(VerdictSeveralAnswers), 392, 46), 0);
    EXPECT_GE(IndexOf(LibraryVerdictMarks(VerdictLineSolvable), 392, 65), 0);
    EXPECT_EQ(DrawsOf(LibraryVerdictMarks(VerdictLineSolvable)).size(), 1u);
    for (const DrawCall& call : Scripted().draws) {
        if (call.text == "答えが複数") {
            EXPECT_EQ(call.x, 412) << "the words stand beside the mark";
        }
    }
    state->settings.language = LanguageEnglish;
    state->library.libraryCursor = 0;
    Frame();
    const Lines english = Texts();
    ASSERT_EQ(english.size(), 2u + 20 * 3 + 1);
    EXPECT_EQ(english[0], "Imported puzzles");
    EXPECT_EQ(english[1], "Page 1 of 2");
    EXPECT_EQ(english[2], "P0");
    EXPECT_EQ(english[4], "line-solvable");
    EXPECT_EQ(english.back(), "Next page >");
    for (int row = 0; row < 20; ++row) {
        const auto verdict = static_cast<PuzzleVerdict>(VerdictLineSolvable + row % 4);
        EXPECT_GE(IndexOf(LibraryVerdictMarks(verdict), 392, 46 + 19 * row), 0) << "row " << row;
    }
    EXPECT_EQ(english[13], "needs guessing") << "one answer not proved: the mark tells it, the words are the guessing ones";
}
