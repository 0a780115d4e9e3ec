// The game's one text face: chosen through fontconfig as the system's Japanese
// bold face, opened at the game's text height, and drawn in black through a
// cache of rendered lines.
#include <fontconfig/fontconfig.h>

#include "platform/draw.h"
#include "platform/renderer/font_choice.h"
#include "platform/renderer/sdl_renderer.h"
#include "puzzle/file_read.h"

namespace {

std::string PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

bool CoversJapanese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch || langs == nullptr) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

bool IsBoldFace(FcPattern* font) {
    int weight = 0;
    if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) != FcResultMatch) return false;
    return weight >= FC_WEIGHT_DEMIBOLD && weight <= FC_WEIGHT_EXTRABOLD;
}

FontChoice ChoiceFrom(FcPattern* font) {
    FontChoice choice;
    choice.path = PatternString(font, FC_FILE);
    FcPatternGetInteger(font, FC_INDEX, 0, &choice.index);
    choice.family = PatternString(font, FC_FAMILY);
    choice.bold = IsBoldFace(font);
    return choice;
}

}  // namespace

// The game's text face is the system's default face for Japanese in bold.
// fontconfig's own best match for that request
// can be a face that has no bold at all (on Debian with both the IPA and the
// Noto CJK fonts it is IPAGothic Regular, whose family the generic sans-serif
// list names first), so the mapper's full order is walked instead: the first
// face that covers Japanese and is itself bold wins, and only when the system
// has no such face does the first Japanese face serve, emboldened.
FontChoice FindGameFont() {
    FontChoice choice;
    if (!FcInit()) return choice;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja:weight=bold"));
    if (pattern == nullptr) return choice;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (fonts != nullptr) {
        FcPattern* firstJapanese = nullptr;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            if (!CoversJapanese(font) || PatternString(font, FC_FILE).empty()) continue;
            if (firstJapanese == nullptr) firstJapanese = font;
            if (IsBoldFace(font)) {
                choice = ChoiceFrom(font);
                break;
            }
        }
        if (choice.path.empty() && firstJapanese != nullptr) choice = ChoiceFrom(firstJapanese);
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    // The choice is all we keep; let fontconfig drop its caches again.
    FcFini();
    return choice;
}

namespace {

// Decodes one UTF-8 character at text[i]; advances i. Bad bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        i += 1;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    return cp;
}

}  // namespace

constexpr size_t MaxFontBytes = 256u << 20;  // the largest system font collections are a tenth of this

PlatformHandle<TextFont> OpenGameFont(const FontChoice& choice) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // SDL_ttf opens the path itself and keeps reading it, so the path is
    // checked first: a pipe or device there would block the game.
    if (choice.path.empty() || CheckFile(choice.path, MaxFontBytes) != FileOutcome::Read) return nullptr;
    // Height 16 is the glyphs' em square, the size a 16-pixel Japanese system
    // font shows its characters at.
    TTF_Font* face = TTF_OpenFontIndex(choice.path.c_str(), FontHeight, choice.index);
    if (face == nullptr) return nullptr;
    if (!choice.bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    // A modern face's line is taller than its em square (room for accents);
    // centre that line on the 16-pixel cell the text's point starts, so the
    // characters stand where a 16-pixel cell font put them.
    int lineOffset = -(TTF_FontHeight(face) - FontHeight) / 2;
    return PlatformHandle<TextFont>(new TextFont{face, choice.path, choice.family, lineOffset, {}});
}

void ClearTextCache(TextFont* font) {
    if (font == nullptr) return;
    for (auto& [text, texture] : font->cache) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    font->cache.clear();
}

void PlatformRelease::operator()(TextFont* font) const {
    if (font == nullptr) return;
    ClearTextCache(font);
    if (font->face != nullptr) TTF_CloseFont(font->face);
    delete font;
}

int ScreenTextWidth(const Graphics& graphics, const char* text) {
    if (text == nullptr) return 0;
    const TextFont* font = graphics.font.get();
    int width = 0;
    int height = 0;
    if (font != nullptr && font->face != nullptr && TTF_SizeUTF8(font->face, text, &width, &height) == 0) return width;
    width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x80) width += 8;
        else if ((byte & 0xC0) != 0x80) width += 16;
    }
    return width;
}

void RendererDrawText(GraphicsDevice* device, TextFont* font, const char* text, int x, int y) {
    if (device == nullptr || font == nullptr || font->face == nullptr || text == nullptr || text[0] == '\0') return;
    SDL_Texture*& texture = font->cache[text];
    if (texture == nullptr) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font->face, text, SDL_Color{0, 0, 0, 255});
        if (surface == nullptr) return;
        texture = SDL_CreateTextureFromSurface(device->renderer, surface);
        SDL_FreeSurface(surface);
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect dst{x, y + font->lineOffset, w, h};
    SDL_RenderCopy(device->renderer, texture, nullptr, &dst);
}

std::string MissingGlyphs(TextFont* font, const char* text) {
    if (text == nullptr) return {};
    if (font == nullptr || font->face == nullptr) return text;
    std::string missing;
    std::string s = text;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        uint32_t cp = NextCodepoint(s, i);
        if (!TTF_GlyphIsProvided32(font->face, cp)) missing += s.substr(start, i - start);
    }
    return missing;
}
