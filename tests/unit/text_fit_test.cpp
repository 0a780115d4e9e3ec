// Every message the game draws fits: each screen that shows a text is drawn in
// each of its message states and in every language, and every text it draws, measured with the game's
// own face, lies inside the picture and inside the band drawn behind it (its
// panel). The texts come from the drawing itself, so a text added or changed
// in the game's tables, in any language, is measured as it is shown. The words
// painted into the atlas are drawn from the strip of the language shown (that
// they fit their images, make-atlas checks as it paints them).
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/frame_renderer.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "render/atlas_map.h"
#include "tests/unit/test_support.h"

namespace {

constexpr int BandSide = 32;  // a band tile's side
constexpr int TextCell = 16;  // a text's characters stand in the 16 pixels below its point

struct Box {
    int left, top, right, bottom;
};

// The band behind a point: the run of band tiles in one row that holds it, or
// the whole picture where there is none.
Box PanelAt(const std::vector<DrawCall>& draws, int x, int y) {
    std::vector<int> lefts;
    int top = -1;
    for (const DrawCall& d : draws) {
        if (!d.text.empty() || !(d.rect == BandTile)) continue;
        const int bx = static_cast<int>(d.x);
        const int by = static_cast<int>(d.y);
        if (y < by || y >= by + BandSide) continue;
        lefts.push_back(bx);
        top = by;
    }
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    for (size_t first = 0; first < lefts.size();) {
        size_t last = first;
        while (last + 1 < lefts.size() && lefts[last + 1] <= lefts[last] + BandSide) ++last;
        if (x >= lefts[first] && x < lefts[last] + BandSide) {
            return {lefts[first], top, std::min(lefts[last] + BandSide, ScreenWidth), top + BandSide};
        }
        first = last + 1;
    }
    return {0, 0, ScreenWidth, ScreenHeight};
}

struct Situation {
    const char* name;
    std::function<void(GameState&)> set;
};

std::vector<Situation> Situations() {
    std::vector<Situation> all;
    const WriteFailure failures[] = {WriteProtected, WriteReadOnly, WriteNoSpace, WriteNoFolder, WriteFailed};
    for (int item = 0; item < TitleItemCount; ++item) {
        all.push_back({"title item", [item](GameState& s) { s.title.titleCursor = item; }});
    }
    for (int mode : {0, 1}) {
        all.push_back({"display mode switched", [mode](GameState& s) {
                           s.title.titleCursor = TitleItemDisplayMode;
                           s.title.titleStep = TitleStepNotice;
                           s.settings.fullscreenSetting = mode;
                       }});
    }
    for (WriteFailure f : failures) {
        all.push_back({"display mode not kept", [f](GameState& s) {
                           s.title.titleCursor = TitleItemDisplayMode;
                           s.title.titleStep = TitleStepNotice;
                           s.title.displayModeFailure = f;
                       }});
    }
    all.push_back({"no controller", [](GameState& s) {
                       s.title.titleCursor = TitleItemPadConfiguration;
                       s.title.noControllerNotice = true;
                   }});
    for (int row = 0; row < OptionsRowCount; ++row) {
        for (bool fullScreen : {false, true}) {
            all.push_back({"options row", [row, fullScreen](GameState& s) {
                               s.machine.scene = SceneOptions;
                               s.options.optionsCursor = row;
                               s.devices.fullscreenNow = fullScreen;
                           }});
        }
    }
    for (int c = 0; c < CategoryCount; ++c) {
        all.push_back({"category", [c](GameState& s) {
                           s.machine.scene = SceneCategory;
                           s.categoryMenu.categoryCursor = c;
                       }});
    }
    for (WriteFailure f : failures) {
        all.push_back({"clear not kept", [f](GameState& s) {
                           s.machine.scene = ScenePuzzleSelect;
                           s.select.keepFailure = f;
                       }});
    }
    // The hint in the corner, at the widest numbers a 20 by 20 board gives.
    const struct {
        HintKind kind;
        int run;
        bool column;
    } hints[] = {{HintFixes, 12, false}, {HintFixes, 0, true}, {HintWrongMark, 0, true}, {HintGuess, 0, false}};
    for (const auto& h : hints) {
        all.push_back({"hint", [h](GameState& s) {
                           s.machine.scene = ScenePlay;
                           s.play.sizeClass = 3;
                           s.play.hint.kind = h.kind;
                           s.play.hint.column = h.column;
                           s.play.hint.index = 19;
                           s.play.hint.length = 20;
                           s.play.hint.run = h.run;
                           s.play.hint.fixed = 20;
                       }});
    }
    all.push_back({"pause", [](GameState& s) { s.machine.scene = ScenePause; }});
    all.push_back({"cleared with a new best and hints", [](GameState& s) {
                       s.machine.scene = SceneCleared;
                       s.play.clearNewBest = true;
                       s.play.clearMs = 59 * 60000 + 59000;
                       s.play.hints = 99;
                   }});
    for (int p = 0; p < PuzzlesPerCategory; ++p) {
        all.push_back({"a built-in title revealed", [p](GameState& s) {
                           s.machine.scene = SceneCleared;
                           s.machine.category = CategorySecond;
                           s.machine.puzzleIndex = p;
                           s.play.clearTimer = 3;
                       }});
    }
    all.push_back({"editor menu", [](GameState& s) { s.machine.scene = SceneEditor; }});
    all.push_back({"replace question", [](GameState& s) {
                       s.machine.scene = SceneEditor;
                       s.editor.editSlot = PuzzlesPerCategory - 1;
                       s.editor.replaceAsked = true;
                   }});
    for (WriteFailure f : failures) {
        all.push_back({"save refused", [f](GameState& s) {
                           s.machine.scene = SceneEditor;
                           s.editor.saveFailure = f;
                           s.editor.saveFailurePath = "/home/player/.local/share/tesseram/edit/20.logic";
                       }});
    }
    all.push_back({"open failed", [](GameState& s) {
                       s.machine.scene = SceneEditor;
                       s.editor.editSlot = PuzzlesPerCategory - 1;
                       s.editor.openFailed = true;
                   }});
    // The export's line: the file cut to fit from its end, at its widest
    // letters and in Japanese, and each reason it may give.
    const std::string widePath = "/home/" + std::string(120, 'W') + "/MMMMMMMM.non";
    const std::string japanesePath = "/home/player/ドキュメント/パズル/ねこのパズルとその仲間たちのいちばん長い名前のファイル.non";
    for (const std::string& path : {widePath, japanesePath}) {
        all.push_back({"export written", [path](GameState& s) {
                           s.machine.scene = SceneEditor;
                           s.editor.exportShown = true;
                           s.editor.exportPath = path;
                       }});
    }
    for (WriteFailure f : failures) {
        all.push_back({"export refused", [f, widePath](GameState& s) {
                           s.machine.scene = SceneEditor;
                           s.editor.exportShown = true;
                           s.editor.exportFailure = f;
                           s.editor.exportPath = widePath;
                       }});
    }
    // The tally of files dropped on the window, over a menu and over play.
    for (Scene scene : {SceneTitle, ScenePlay}) {
        all.push_back({"drop importing", [scene](GameState& s) {
                           s.machine.scene = scene;
                           s.transfer.dropBusy = true;
                       }});
        all.push_back({"drop tally", [scene](GameState& s) {
                           s.machine.scene = scene;
                           s.transfer.dropNoticeLeft = 1;
                           s.transfer.dropImported = 99999;
                           s.transfer.dropAlready = 99999;
                           s.transfer.dropRefused = 99999;
                       }});
    }
    return all;
}

class TextFitTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        ASSERT_TRUE(InitGraphics(platform));
    }
    void TearDown() override { CleanupGraphics(platform); }
};

TEST_F(TextFitTest, EveryMessageFitsThePictureAndItsPanel) {
    TextFont* font = platform.graphics.font.get();
    ASSERT_NE(font, nullptr);
    int measured = 0;
    for (int language = 0; language < LanguageCount; ++language) {
        for (const Situation& situation : Situations()) {
            state = std::make_unique<GameState>();
            for (int32_t& glyph : state->editor.titleGlyphs) glyph = BlankGlyph;
            state->settings.language = language;
            situation.set(*state);
            RenderFrame(*state, platform.graphics);
            const std::vector<DrawCall> draws = Scripted().draws;
            for (const DrawCall& d : draws) {
                if (d.text.empty()) continue;
                int width = 0;
                int height = 0;
                ASSERT_EQ(TTF_SizeUTF8(font->face, d.text.c_str(), &width, &height), 0) << d.text;
                const int x = static_cast<int>(d.x);
                const int y = static_cast<int>(d.y);
                const Box panel = PanelAt(draws, x, y + TextCell / 2);
                SCOPED_TRACE(std::string(situation.name) + " (language " + std::to_string(language) + "): " + d.text);
                EXPECT_GE(x, panel.left);
                EXPECT_LE(x + width, panel.right) << "the text is " << width << " pixels wide from x = " << x;
                // Its top and its foot each on a band: rows of bands may be stacked.
                EXPECT_GE(y, PanelAt(draws, x, y).top);
                EXPECT_LE(y + TextCell, PanelAt(draws, x, y + TextCell - 1).bottom);
                measured += 1;
            }
        }
    }
    // The check saw the messages it is for.
    EXPECT_GT(measured, 0);
}

// The words painted into the atlas come from the strip of the language shown:
// in every situation above, a frame in one language draws no image with words
// from another language's place.
TEST_F(TextFitTest, PaintedWordsComeFromTheLanguageShown) {
    auto inside = [](const AtlasRect& r, const AtlasRect& image) {
        return r.left >= image.left && r.top >= image.top && r.right <= image.right && r.bottom <= image.bottom;
    };
    int fromTheirStrip = 0;
    for (int language = 0; language < LanguageCount; ++language) {
        for (const Situation& situation : Situations()) {
            state = std::make_unique<GameState>();
            state->settings.language = language;
            situation.set(*state);
            RenderFrame(*state, platform.graphics);
            for (const DrawCall& d : Scripted().draws) {
                if (!d.text.empty()) continue;
                for (int image = 0; image < LocalisedImageCount; ++image) {
                    const AtlasRect& j = LocalisedImages[image].japanese;
                    for (int other = 0; other < LanguageCount; ++other) {
                        const ImagePlace at = PlaceOfImage(image, other);
                        const AtlasRect place{at.left, at.top, at.left + j.Width(), at.top + j.Height()};
                        if (!inside(d.rect, place)) continue;
                        EXPECT_EQ(other, language) << situation.name << " (language " << language
                                                   << ") draws words of language " << other;
                        fromTheirStrip += other == language ? 1 : 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(fromTheirStrip, 0);
}

// The panel look-up itself: a text over a run of bands is held to the run, one
// beside it to the picture.
TEST(TextFitPanel, RunOfBandsHoldsItsTexts) {
    std::vector<DrawCall> draws;
    for (int i = 0; i < 3; ++i) draws.push_back({BandTile, 100.0f + BandSide * i, 200, 120, {}});
    draws.push_back({BandTile, 400, 200, 120, {}});
    const Box run = PanelAt(draws, 150, 210);
    EXPECT_EQ(run.left, 100);
    EXPECT_EQ(run.right, 196);
    EXPECT_EQ(run.top, 200);
    const Box alone = PanelAt(draws, 300, 210);
    EXPECT_EQ(alone.right, ScreenWidth);
    EXPECT_EQ(alone.left, 0);
}

}  // namespace
