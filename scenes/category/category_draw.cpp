// The category screen.
#include "scenes/category/category_draw.h"

#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/menu_kit.h"

namespace {

constexpr TextId CategorySetters[CategoryCount] = {
    TextCategoryFirstSetter,
    TextCategorySecondSetter,
    TextCategoryUserSetter,
};

}  // namespace

void DrawCategoryScreen(const CategoryMenuState& menu, const SceneView& view, Graphics& gfx) {
    const int fade = FadeAlpha(view);
    // Bands behind the version label, the two description lines and the note line.
    DrawBandRow(gfx, 384, 0, 8);
    DrawBandRow(gfx, 352, 368, 9);
    DrawBandRow(gfx, 352, 336, 9);
    DrawBandRow(gfx, 64, 448, 16);
    // Heading and illustration.
    DrawHeadingAndIllustration(gfx, view.language);
    // The three categories, the library when a puzzle was imported, and the cursor.
    DrawAtlas(gfx, InLanguage(CategoryMenuImage, view.language), 380, 168, fade);
    if (menu.libraryShown) DrawAtlas(gfx, InLanguage(CategoryLibraryItem, view.language), 380, 288, fade);
    DrawAtlas(gfx, MenuCursor, 340, 184 + 40 * menu.categoryCursor, fade);
}

// The lines follow the item under the cursor, before any category is chosen.
void DrawCategoryTexts(const CategoryMenuState& menu, const SceneView& view, Graphics& gfx) {
    const int language = view.language;
    DrawSharedTexts(gfx, language);
    const int c = menu.categoryCursor;
    if (menu.libraryShown && c == CategoryCount) {
        DrawScreenText(gfx, TextOf(language, TextCategoryLibrarySetter), 360, 344);
        DrawScreenText(gfx, TextOf(language, TextMistakesHidden), 360, 376);
    }
    if (c >= 0 && c < CategoryCount) DrawScreenText(gfx, TextOf(language, CategorySetters[c]), 360, 344);
    if (c == CategoryFirst) DrawScreenText(gfx, TextOf(language, TextMistakesShown), 360, 376);
    if (c == CategorySecond || c == CategoryUser) DrawScreenText(gfx, TextOf(language, TextMistakesHidden), 360, 376);
}
