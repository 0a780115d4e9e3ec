// Where every image lies in the sprite atlas game/bitmap.png (2048 by 2048).
// Rectangles are (left, top, right, bottom) in atlas pixels, right and bottom
// exclusive. The screens draw from these entries and the atlas tool paints into
// them; nothing else may hold a second copy of a rectangle.
#pragma once

#include <string>
#include <vector>

#include "core/atlas_rect.h"
#include "core/game_types.h"

constexpr int AtlasSize = 2048;

// --- Tiles and cursors ---
constexpr AtlasRect MenuBackdropTile{736, 16, 768, 48};
constexpr AtlasRect EditorBackdropTile{1056, 16, 1088, 48};
constexpr AtlasRect BandTile{1016, 16, 1048, 48};
constexpr AtlasRect DimTile{872, 16, 904, 48};
constexpr AtlasRect MenuCursor{786, 16, 818, 48};
constexpr AtlasRect EditorMenuCursor{784, 16, 816, 48};  // two pixels left of MenuCursor
// Cell pointer by drag mode m: 0 fill, 1 cross, 2 erase.
constexpr AtlasRect CellPointer(int m) { return {656 + 24 * m, 16, 680 + 24 * m, 40}; }

// --- Cells, numbers and glyphs ---
constexpr AtlasRect FilledCell{656, 48, 672, 64};
constexpr AtlasRect CrossedCell{680, 48, 696, 64};
constexpr AtlasRect EmptyCell{704, 48, 720, 64};
constexpr AtlasRect PreviewDot{660, 52, 663, 55};        // 3x3 centre of FilledCell
constexpr AtlasRect EditorPreviewDot{660, 52, 664, 56};  // 4x4 centre of FilledCell
// Clue value v, 0..20; 0 is what an empty clue place shows.
constexpr AtlasRect ClueNumbers(int v) { return {656 + 16 * v, 72, 672 + 16 * v, 88}; }
// Clue value v, 0..20, dimmed: the numbers of a line whose filled cells form
// exactly its runs. A free strip of the atlas just below ClueNumbers, laid out
// the same way so the two families stay side by side.
constexpr AtlasRect DimmedClueNumbers(int v) { return {656 + 16 * v, 96, 672 + 16 * v, 112}; }
// The smallest cell, in pixels, whose middle holds ClueNumbers(v) with a pixel
// of paper left and right of its ink: a single digit fits every cell, the two
// squeezed digits of 10 to 20 only the widest.
constexpr int ClueSprite1Digit = 10;
constexpr int ClueSprite2Digits = 15;
constexpr int ClueSpriteSmallestCell(int v) { return v < 10 ? ClueSprite1Digit : ClueSprite2Digits; }
// Narrow clue digits d, 0..9, for a two-digit clue in a cell too small for its
// sprite: two side by side with a pixel between them. The small set (3 by 7
// pixels) for cells of 10 and 11 pixels, the medium set (4 by 9) from 12 up;
// each beside its dimmed copy, in a free corner of the atlas.
constexpr int SmallClueDigitWidth = 3;
constexpr int SmallClueDigitHeight = 7;
constexpr int MediumClueDigitWidth = 4;
constexpr int MediumClueDigitHeight = 9;
constexpr AtlasRect SmallClueDigits(int d) { return {904 + 4 * d, 0, 907 + 4 * d, 7}; }
constexpr AtlasRect DimmedSmallClueDigits(int d) { return {904 + 4 * d, 8, 907 + 4 * d, 15}; }
constexpr AtlasRect MediumClueDigits(int d) { return {904 + 5 * d, 16, 908 + 5 * d, 25}; }
constexpr AtlasRect DimmedMediumClueDigits(int d) { return {904 + 5 * d, 26, 908 + 5 * d, 35}; }
// Joystick button number n, 0..9, of the pad panel.
constexpr AtlasRect PadDigits(int n) { return {1096 + 16 * n, 72, 1112 + 16 * n, 96}; }
// Label of puzzle p, 0..19, on the select grid.
constexpr AtlasRect PuzzleNumbers(int p) { return {864 + 16 * p, 200, 880 + 16 * p, 216}; }
// Digit cell d, 0..9, of the play intro.
constexpr AtlasRect IntroDigits(int d) { return {1408 + 32 * d, 448, 1440 + 32 * d, 480}; }
// Clock digit d, 0..9.
constexpr AtlasRect ClockDigits(int d) { return {1488 + 16 * d, 32, 1504 + 16 * d, 64}; }
constexpr AtlasRect ClockColon{1652, 32, 1660, 64};
// The clock in its last minute: the same digits and colon in the warning colour.
constexpr AtlasRect WarningClockDigits(int d) { return {1088 + 16 * d, 0, 1104 + 16 * d, 32}; }
constexpr AtlasRect WarningClockColon{1252, 0, 1260, 32};
// Mistake marks for a count of 1, 2 or 3 (the three share their left part).
constexpr AtlasRect MistakeMarks(int count) {
    return {1840, 32, count <= 1 ? 1868 : count == 2 ? 1891 : 1920, 64};
}
// Glyph code c selects its glyph by position alone: column c mod 16, row c div 16.
constexpr AtlasRect LargeGlyphs(int c) {
    return {640 + 40 * (c % 16), 520 + 40 * (c / 16), 680 + 40 * (c % 16), 560 + 40 * (c / 16)};
}
constexpr AtlasRect SmallGlyphs(int c) {
    return {648 + 24 * (c % 16), 1080 + 24 * (c / 16), 672 + 24 * (c % 16), 1104 + 24 * (c / 16)};
}
constexpr AtlasRect GlyphPalette{648, 1080, 1032, 1416};  // all SmallGlyphs, 16 by 14

// --- Menu screens ---
constexpr AtlasRect HeadingBackingWide{1376, 80, 1888, 160};    // title and category, 512x80
constexpr AtlasRect HeadingBackingNarrow{1376, 80, 1776, 144};  // puzzle select, 400x64
constexpr AtlasRect TitleLogo{864, 240, 1376, 320};
constexpr AtlasRect SelectHeading{856, 320, 1256, 384};
constexpr AtlasRect SideIllustration{655, 1424, 895, 1760};
// The speech bubble of the side illustration, with the opaque scene around it:
// in another language its own picture is drawn over the illustration's.
constexpr AtlasRect SideIllustrationWords{773, 1708, 889, 1754};
constexpr AtlasRect TitleMenuImage{656, 120, 864, 320};
// Item i of the title menu with its shadow: 32 rows of TitleMenuImage each.
constexpr AtlasRect TitleMenuItem(int i) { return {656, 122 + 32 * i, 864, 154 + 32 * i}; }
constexpr AtlasRect CategoryMenuImage{656, 320, 832, 440};
// The category menu's fourth item, the library of imported puzzles, shown
// below the three of CategoryMenuImage when a puzzle has been imported: one
// more 40-row item of that picture.
constexpr AtlasRect CategoryLibraryItem{1176, 1096, 1352, 1136};
constexpr AtlasRect PadCaptions{1096, 56, 1288, 72};
// Puzzle card by puzzleState value s: 0 not cleared, 1 cleared, 2 file missing.
constexpr AtlasRect PuzzleCards(int s) { return {864 + 96 * s, 120, 960 + 96 * s, 200}; }

// --- Play screens ---
// The 640x512 board picture of size class s.
constexpr AtlasRect PlayBoards(int s) { return {0, 512 * s, 640, 512 * s + 512}; }
constexpr AtlasRect RowHighlight(int s) {
    switch (s) {
        case 0: return {1649, 9, 1777, 23};
        case 1: return {1617, 9, 1857, 23};
        case 2: return {1569, 9, 1937, 23};
        default: return {1537, 9, 2017, 23};
    }
}
// The column strip: the draw passes a source 478 pixels wide from x = 2025, of
// which only 23 columns lie inside the atlas; the rest is clamped away.
constexpr int ColumnHighlightLeft = 2025;
constexpr int ColumnHighlightRight = 2503;
constexpr int ColumnHighlightStripWidth = 14;  // painted width; the columns right of it are transparent
constexpr AtlasRect ColumnHighlight(int s) {
    switch (s) {
        case 0: return {ColumnHighlightLeft, 121, ColumnHighlightRight, 249};
        case 1: return {ColumnHighlightLeft, 89, ColumnHighlightRight, 329};
        case 2: return {ColumnHighlightLeft, 41, ColumnHighlightRight, 409};
        default: return {ColumnHighlightLeft, 9, ColumnHighlightRight, 489};
    }
}
// A patch of the 20 by 20 board picture's paper, one colour throughout: the
// backing of a board of any other shape and of its clues.
constexpr AtlasRect BoardPaper{84, 1540, 124, 1580};
constexpr AtlasRect IntroBanner{1376, 480, 1536, 512};
constexpr AtlasRect StartBanner{1376, 512, 1584, 544};
constexpr AtlasRect InfoFrame{1904, 80, 1968, 144};
constexpr AtlasRect SetterCaption{1760, 32, 1824, 64};
constexpr AtlasRect TimeCaption{1664, 32, 1728, 64};
// Setter icon v, 0..14 (a value read from a file may select beyond; formula only).
constexpr AtlasRect SetterIcons(int v) {
    return {1392 + 32 * (v % 5), 1104 + 32 * (v / 5), 1424 + 32 * (v % 5), 1136 + 32 * (v / 5)};
}
constexpr AtlasRect ClearedBanner{1376, 320, 1664, 368};
constexpr AtlasRect TimeUpBanner{1376, 224, 1664, 272};
constexpr AtlasRect MistakesBanner{1376, 272, 1664, 320};
// Backing of a revealed title of k glyphs, 0..10 (k = 0 is empty).
constexpr AtlasRect TitleBacking(int k) { return {1376, 176, 1376 + 40 * k, 216}; }
constexpr AtlasRect CornerPanel{1376, 368, 1440, 432};
// Mascot frame f: 0..7 the animation, 8 the cleared screen.
constexpr AtlasRect MascotFrames(int f) { return {1440 + 32 * f, 400, 1472 + 32 * f, 432}; }
constexpr AtlasRect PauseHeading{864, 384, 1144, 448};
constexpr AtlasRect PauseMenuImage{656, 440, 856, 520};

// --- Editor ---
constexpr AtlasRect EditorHeading{864, 448, 1240, 496};
constexpr AtlasRect EditorRowHeadings(int row) {
    switch (row) {
        case 0: return {1056, 1088, 1168, 1120};
        case 1: return {1056, 1120, 1168, 1152};
        case 2: return {1056, 1152, 1168, 1184};
        case 3: return {1056, 1184, 1280, 1216};
        default: return {1056, 1216, 1296, 1248};
    }
}
constexpr AtlasRect EditorSizeChoices{1056, 1248, 1376, 1280};   // four choices, 80 px apart
constexpr AtlasRect EditorLeaveChoices{1056, 1280, 1376, 1344};  // two choices, 160 px apart
constexpr AtlasRect EditorPreviewBacking(int s) { return {1792, 176, 1816 + 20 * s, 200 + 20 * s}; }
// The grid area of the matching PlayBoards picture, drawn as the empty canvas.
constexpr AtlasRect EditorGrids(int s) {
    switch (s) {
        case 0: return {304, 224, 384, 304};
        case 1: return {280, 712, 440, 872};
        case 2: return {264, 1208, 504, 1448};
        default: return {240, 1696, 560, 2016};
    }
}
// Slot icon v, 0..19: the slot's number v + 1.
constexpr AtlasRect SlotIcons(int v) {
    return {1392 + 32 * (v % 5), 1216 + 32 * (v / 5), 1424 + 32 * (v % 5), 1248 + 32 * (v / 5)};
}
// The editor's verdict badge for PuzzleVerdict v, 1..4: line-solvable, needs
// guessing, several answers, needs guessing with uniqueness not proved.
constexpr AtlasRect VerdictBadges(int v) { return {1584, 1088 + 24 * v, 1704, 1112 + 24 * v}; }
// The library's verdict mark for PuzzleVerdict v, 1..4, a disc of the verdict's
// colour with its symbol: a tick, a "?", two dots, a "!" (one answer not proved).
constexpr AtlasRect LibraryVerdictMarks(int v) { return {904 + 18 * (v - 1), 40, 920 + 18 * (v - 1), 56}; }
constexpr AtlasRect SetterPalette{1392, 1104, 1552, 1200};  // all SetterIcons, 5 by 3
constexpr AtlasRect SlotPalette{1392, 1216, 1552, 1344};    // all SlotIcons, 5 by 4

// --- Words in the player's language ---
// An image with painted words lies once per language: the screens name its
// Japanese place (every entry above), and InLanguage moves it, or any entry
// inside it, to the place painted in the language shown. English has its strip
// at the places below; every further language (a PO file beyond ja.po and
// en.po) has its images packed into free atlas space by the atlas tool, which
// writes their places into a table the game is built with.
struct ImagePlace {
    int left = 0;  // the image's top-left corner in the atlas
    int top = 0;
    friend constexpr bool operator==(const ImagePlace&, const ImagePlace&) = default;
};
struct LocalisedImage {
    AtlasRect japanese;
    ImagePlace english;
};
inline constexpr LocalisedImage LocalisedImages[] = {
    {TitleMenuImage, {1280, 544}},
    {CategoryMenuImage, {1184, 96}},
    {SelectHeading, {1280, 744}},
    {PadCaptions, {1384, 64}},
    {PuzzleCards(2), {1600, 808}},
    {IntroBanner, {1304, 32}},
    {StartBanner, {1536, 480}},
    {TimeUpBanner, {1664, 264}},
    {MistakesBanner, {1664, 312}},
    {ClearedBanner, {1728, 400}},
    {SetterCaption, {1952, 328}},
    {TimeCaption, {1952, 360}},
    {CornerPanel, {1952, 264}},
    {PauseHeading, {1744, 448}},
    {PauseMenuImage, {1280, 936}},
    {EditorHeading, {1280, 888}},
    {{1056, 1088, 1296, 1248}, {1488, 544}},  // every EditorRowHeadings
    {EditorLeaveChoices, {1280, 808}},
    {{1584, 1112, 1704, 1208}, {1888, 160}},  // every VerdictBadges
    {SideIllustrationWords, {1152, 392}},
    {CategoryLibraryItem, {904, 1424}},
};
constexpr int LocalisedImageCount = static_cast<int>(sizeof LocalisedImages / sizeof LocalisedImages[0]);

// The places of the languages beyond English, made by make-atlas:
// PackedImagePlaces[(language - 2) * LocalisedImageCount + image].
extern const ImagePlace PackedImagePlaces[];

// Where image (an index of LocalisedImages) lies in a language; an unknown
// language gives the Japanese place.
inline ImagePlace PlaceOfImage(int image, int language) {
    const AtlasRect& j = LocalisedImages[image].japanese;
    if (language == LanguageEnglish) return LocalisedImages[image].english;
    if (language > LanguageEnglish && language < LanguageCount) {
        return PackedImagePlaces[(language - 2) * LocalisedImageCount + image];
    }
    return {j.left, j.top};
}

// An entry moved into the place of the image with words that holds it, by
// placeOf(image) giving that image's place; the entry itself when no such
// image holds it.
template <class PlaceOf>
constexpr AtlasRect MovedToPlace(const AtlasRect& rect, PlaceOf placeOf) {
    for (int image = 0; image < LocalisedImageCount; ++image) {
        const AtlasRect& j = LocalisedImages[image].japanese;
        if (rect.left >= j.left && rect.top >= j.top && rect.right <= j.right && rect.bottom <= j.bottom) {
            const ImagePlace place = placeOf(image);
            const int dx = place.left - j.left;
            const int dy = place.top - j.top;
            return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
        }
    }
    return rect;
}

// The place of an atlas entry in a language: the entry itself when it holds no
// words or the language is Japanese (or unknown).
inline AtlasRect InLanguage(const AtlasRect& rect, int language) {
    if (language <= LanguageJapanese || language >= LanguageCount) return rect;
    return MovedToPlace(rect, [language](int image) { return PlaceOfImage(image, language); });
}

// Every entry the screens draw, one line per rectangle (families expanded),
// for the atlas tool and the atlas tests: at their Japanese places
// (JapaneseAtlasEntries, which the atlas tool keeps clear of further
// languages), and with every entry holding words once more at its place in
// each other language (AllAtlasEntries).
struct AtlasEntry {
    std::string name;  // e.g. "ClueNumbers[7]"
    AtlasRect rect;
};
std::vector<AtlasEntry> JapaneseAtlasEntries();
std::vector<AtlasEntry> AllAtlasEntries();
