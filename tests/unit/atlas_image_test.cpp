// Checks the built sprite atlas against what the screens rely on: its size,
// every entry painted inside the image, the blank glyphs and the column strip's
// transparent side, the solid centre of the filled cell, the editor's canvas
// looking like empty cells, and no paint outside the entries. Also the icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "puzzle/glyph_table.h"
#include "render/atlas_map.h"
#include "tests/unit/atlas_picture.h"

namespace {

std::string AssetPath(const char* name) {
    const char* dir = std::getenv("TESSERAM_ASSETS");
    return std::string(dir == nullptr ? "game" : dir) + "/" + name;
}

const Picture& Atlas() {
    static const Picture atlas = LoadKeyed(AssetPath("bitmap.png"));
    return atlas;
}

bool AnyVisible(const Picture& p, const AtlasRect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (p.Visible(x, y)) return true;
        }
    }
    return false;
}

// Glyph codes that show nothing: the blank and the codes without a character.
bool BlankCode(int c) { return c == BlankGlyph || GlyphTable[c].empty(); }

// Entries that are meant to be empty: clue 0 (an empty clue place) and the
// blank glyph cells.
std::set<std::string> IntentionallyBlank() {
    std::set<std::string> names{"ClueNumbers[0]", "DimmedClueNumbers[0]"};
    for (int c = 0; c < GlyphCount; ++c) {
        if (BlankCode(c)) {
            names.insert("LargeGlyphs[" + std::to_string(c) + "]");
            if (c != BlankGlyph) names.insert("SmallGlyphs[" + std::to_string(c) + "]");
        }
    }
    return names;
}

bool IsColumnHighlight(const AtlasEntry& e) { return e.name.rfind("ColumnHighlight", 0) == 0; }

// The column strip as painted: the first 14 columns of its source rectangle.
AtlasRect PaintedColumnStrip(const AtlasRect& r) { return {r.left, r.top, r.left + ColumnHighlightStripWidth, r.bottom}; }

}  // namespace

TEST(AtlasImage, IsTheFullSizeAndEveryEntryLiesInsideAndIsPainted) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize) << "cannot load " << AssetPath("bitmap.png");
    ASSERT_EQ(atlas.height, AtlasSize);
    std::set<std::string> blank = IntentionallyBlank();
    for (const AtlasEntry& e : AllAtlasEntries()) {
        AtlasRect r = IsColumnHighlight(e) ? PaintedColumnStrip(e.rect) : e.rect;
        ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= AtlasSize && r.bottom <= AtlasSize) << e.name;
        ASSERT_GT(r.Width(), 0) << e.name;
        if (blank.count(e.name) != 0) continue;
        EXPECT_TRUE(AnyVisible(atlas, r)) << e.name << " shows nothing";
    }
}

TEST(AtlasImage, BlankGlyphsAndClueZeroAreFullyTransparent) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    for (int c = 0; c < GlyphCount; ++c) {
        if (!BlankCode(c)) continue;
        EXPECT_FALSE(AnyVisible(atlas, LargeGlyphs(c))) << "large glyph " << c;
        if (c != BlankGlyph) {
            EXPECT_FALSE(AnyVisible(atlas, SmallGlyphs(c))) << "small glyph " << c;
        }
    }
    EXPECT_FALSE(AnyVisible(atlas, ClueNumbers(0)));
}

// The small blank is a letter tile without its letter, so the glyph picker
// shows no hole: its frame is its neighbour's and its inside one colour.
TEST(AtlasImage, SmallBlankIsAnEmptyLetterTile) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    const AtlasRect blank = SmallGlyphs(BlankGlyph);
    const AtlasRect letter = SmallGlyphs(BlankGlyph - 1);
    for (int i = 0; i < blank.Width(); ++i) {
        EXPECT_EQ(atlas.At(blank.left + i, blank.top), atlas.At(letter.left + i, letter.top)) << i;
        EXPECT_EQ(atlas.At(blank.left, blank.top + i), atlas.At(letter.left, letter.top + i)) << i;
    }
    const uint32_t paper = atlas.At(blank.left + 12, blank.top + 12);
    EXPECT_TRUE(atlas.Visible(blank.left + 12, blank.top + 12));
    for (int y = 4; y < 20; ++y) {
        for (int x = 4; x < 20; ++x) EXPECT_EQ(atlas.At(blank.left + x, blank.top + y), paper) << x << "," << y;
    }
}

// A clue number is drawn from the middle of its sprite from the cell size the
// map gives for it up: there its ink (a pixel at least a quarter opaque) must
// leave a column of paper on either side, or it runs into its neighbour's.
TEST(AtlasImage, ClueNumbersLeavePaperBesideThemInTheSmallestCellThatDrawsThem) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    for (int v = 1; v <= 20; ++v) {
        for (const AtlasRect& sprite : {ClueNumbers(v), DimmedClueNumbers(v)}) {
            const int cell = ClueSpriteSmallestCell(v);
            const int cut = (sprite.Width() - cell) / 2;
            for (int y = 0; y < sprite.Height(); ++y) {
                for (int x = 0; x < sprite.Width(); ++x) {
                    if ((atlas.At(sprite.left + x, sprite.top + y) >> 24) < 64) continue;
                    EXPECT_TRUE(x >= cut + 1 && x <= cut + cell - 2 && y >= cut && y < cut + cell)
                        << "clue " << v << " at " << sprite.left << " has ink at " << x << "," << y << " in a "
                        << cell << "-pixel cell";
                }
            }
        }
    }
}

// The narrow digits are ten different shapes in each set, and the dimmed copy
// of each has its shape in a lighter ink.
TEST(AtlasImage, NarrowClueDigitsAreTenShapesAndTheirDimmedCopies) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    auto shape = [&](const AtlasRect& r) {
        std::string s;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) s += atlas.Visible(x, y) ? '#' : '.';
        }
        return s;
    };
    auto brightness = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); };
    struct Set {
        AtlasRect (*plain)(int);
        AtlasRect (*dimmed)(int);
    };
    for (const Set& set : {Set{SmallClueDigits, DimmedSmallClueDigits}, Set{MediumClueDigits, DimmedMediumClueDigits}}) {
        std::set<std::string> shapes;
        for (int d = 0; d < 10; ++d) {
            const AtlasRect plain = set.plain(d);
            const AtlasRect dimmed = set.dimmed(d);
            shapes.insert(shape(plain));
            EXPECT_EQ(shape(plain), shape(dimmed)) << "digit " << d << " at " << plain.left << "," << plain.top;
            for (int y = 0; y < plain.Height(); ++y) {
                for (int x = 0; x < plain.Width(); ++x) {
                    if (!atlas.Visible(plain.left + x, plain.top + y)) continue;
                    EXPECT_GT(brightness(atlas.At(dimmed.left + x, dimmed.top + y)),
                              brightness(atlas.At(plain.left + x, plain.top + y)) + 150)
                        << "digit " << d << " at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(shapes.size(), 10u) << "the set at " << set.plain(0).left << "," << set.plain(0).top;
    }
}

TEST(AtlasImage, ColumnStripIsFourteenWideWithNothingToItsRight) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    AtlasRect strip = ColumnHighlight(3);
    for (int y = strip.top; y < strip.bottom; ++y) {
        for (int x = strip.left; x < strip.left + ColumnHighlightStripWidth; ++x) {
            ASSERT_TRUE(atlas.Visible(x, y)) << x << "," << y;
        }
        // Sampling clamps to column 2047, so everything from the strip's right
        // edge to the atlas edge must be empty or the strip would smear.
        for (int x = strip.left + ColumnHighlightStripWidth; x < AtlasSize; ++x) {
            ASSERT_FALSE(atlas.Visible(x, y)) << x << "," << y;
        }
    }
}

TEST(AtlasImage, FilledCellCentreIsSolidForThePreviewDots) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    uint32_t first = atlas.At(EditorPreviewDot.left, EditorPreviewDot.top);
    EXPECT_EQ(first >> 24, 0xFFu);
    for (int y = EditorPreviewDot.top; y < EditorPreviewDot.bottom; ++y) {
        for (int x = EditorPreviewDot.left; x < EditorPreviewDot.right; ++x) EXPECT_EQ(atlas.At(x, y), first) << x << "," << y;
    }
}

// The editor draws each board's grid area as its empty canvas: every 16-pixel
// cell there must show opaque paper inside a darker ring, and an empty cell
// laid over that paper must leave it as it is.
TEST(AtlasImage, EditorCanvasIsAGridOfEmptyLookingCells) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    auto brightness = [&](uint32_t p) { return channel(p, 16) + channel(p, 8) + channel(p, 0); };
    for (int s = 0; s < 4; ++s) {
        AtlasRect grid = EditorGrids(s);
        ASSERT_EQ(grid.Width() % 16, 0);
        ASSERT_EQ(grid.Width(), grid.Height());
        uint32_t paper = atlas.At(grid.left + 1, grid.top + 1);
        ASSERT_EQ(paper >> 24, 0xFFu) << "size " << s;
        for (int cy = grid.top; cy < grid.bottom; cy += 16) {
            for (int cx = grid.left; cx < grid.right; cx += 16) {
                for (int k = 0; k < 16; ++k) {
                    for (int j = 0; j < 16; ++j) {
                        uint32_t p = atlas.At(cx + k, cy + j);
                        bool ring = k == 0 || k == 15 || j == 0 || j == 15;
                        if (ring) {
                            ASSERT_LT(brightness(p), brightness(paper)) << "size " << s << " at " << cx + k << "," << cy + j;
                        } else {
                            ASSERT_EQ(p, paper) << "size " << s << " at " << cx + k << "," << cy + j;
                        }
                    }
                }
            }
        }
        // EmptyCell over the paper: alpha blending must give the paper back.
        for (int j = 1; j < 15; ++j) {
            for (int k = 1; k < 15; ++k) {
                uint32_t e = atlas.At(EmptyCell.left + k, EmptyCell.top + j);
                double a = (e >> 24) / 255.0;
                for (int shift : {16, 8, 0}) {
                    double blended = a * channel(e, shift) + (1 - a) * channel(paper, shift);
                    EXPECT_NEAR(blended, channel(paper, shift), 2.0) << "EmptyCell " << k << "," << j;
                }
            }
        }
    }
}

TEST(AtlasImage, NothingIsPaintedOutsideTheEntries) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    std::vector<uint8_t> covered(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
    for (const AtlasEntry& e : AllAtlasEntries()) {
        AtlasRect r = IsColumnHighlight(e) ? PaintedColumnStrip(e.rect) : e.rect;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) covered[static_cast<size_t>(y) * AtlasSize + x] = 1;
        }
    }
    int strays = 0;
    for (int y = 0; y < AtlasSize; ++y) {
        for (int x = 0; x < AtlasSize; ++x) {
            if (atlas.Visible(x, y) && covered[static_cast<size_t>(y) * AtlasSize + x] == 0) ++strays;
        }
    }
    EXPECT_EQ(strays, 0);
}

// Entries may share pixels only where the map means them to: members of one
// family that nest (title backings, mistake marks, highlight lengths), the
// editor cursor inside the menu cursor, the speech bubble inside the side
// illustration, the preview dots inside the filled cell, the editor canvases
// and the board paper inside the boards, the palettes over their icons.
TEST(AtlasMap, EntriesOverlapOnlyWhereTheMapSharesThem) {
    auto family = [](const std::string& name) { return name.substr(0, name.find('[')); };
    const std::set<std::pair<std::string, std::string>> shared = {
        {"EditorMenuCursor", "MenuCursor"},     {"FilledCell", "PreviewDot"},
        {"EditorPreviewDot", "FilledCell"},     {"EditorPreviewDot", "PreviewDot"},
        {"EditorGrids", "PlayBoards"},          {"GlyphPalette", "SmallGlyphs"},
        {"SetterIcons", "SetterPalette"},       {"SlotIcons", "SlotPalette"},
        {"HeadingBackingNarrow", "HeadingBackingWide"}, {"BoardPaper", "PlayBoards"},
        {"SideIllustration", "SideIllustrationWords"},
    };
    std::vector<AtlasEntry> entries = AllAtlasEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const AtlasRect& a = entries[i].rect;
            const AtlasRect& b = entries[j].rect;
            bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            if (!overlap) continue;
            std::string fa = family(entries[i].name);
            std::string fb = family(entries[j].name);
            if (fa == fb && fa != "PlayBoards" && fa != "EditorGrids" && fa != "LargeGlyphs" && fa != "SmallGlyphs") continue;
            auto key = fa < fb ? std::pair{fa, fb} : std::pair{fb, fa};
            EXPECT_TRUE(shared.count(key) != 0) << entries[i].name << " overlaps " << entries[j].name;
        }
    }
}

// Each image with painted words is painted anew in every language: its picture
// there differs from the Japanese one (a painter that forgot the language
// would copy the Japanese words, or leave the place empty).
TEST(AtlasImage, EveryLanguageHasItsOwnPaintedWords) {
    const Picture& atlas = Atlas();
    ASSERT_EQ(atlas.width, AtlasSize);
    for (int image = 0; image < LocalisedImageCount; ++image) {
        const AtlasRect& j = LocalisedImages[image].japanese;
        for (int language = LanguageJapanese + 1; language < LanguageCount; ++language) {
            const ImagePlace place = PlaceOfImage(image, language);
            int differing = 0;
            for (int y = 0; y < j.Height(); ++y) {
                for (int x = 0; x < j.Width(); ++x) {
                    differing += atlas.At(j.left + x, j.top + y) != atlas.At(place.left + x, place.top + y);
                }
            }
            EXPECT_GT(differing, 0) << "the image at " << j.left << "," << j.top << " in language " << language;
        }
    }
}

TEST(AtlasImage, IconIsASquarePictureWithSomethingInIt) {
    Picture icon = LoadKeyed(AssetPath("icon.png"));
    ASSERT_GT(icon.width, 0) << "cannot load " << AssetPath("icon.png");
    EXPECT_EQ(icon.width, icon.height);
    EXPECT_TRUE(AnyVisible(icon, {0, 0, icon.width, icon.height}));
}
