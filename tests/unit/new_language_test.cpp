// A language is added by a PO file alone: a made-up third language, a copy of
// the English file with a few words changed, goes through the build's own
// tools (make-texts and make-atlas) beside the two shipped languages. Its
// texts, code and name reach the table, its words are painted into free atlas
// space packed for it, clear of everything else, and the shipped languages'
// pixels stay as they are. The packer itself is held to its promises on small
// maps: never over anything taken, and a failure naming the language that
// found no room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/atlas_map.h"
#include "tests/unit/atlas_picture.h"
#include "tests/unit/test_support.h"
#include "tools/atlas/language_packer.h"

namespace {

namespace fs = std::filesystem;

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

AtlasRect ImageAt(int image, const ImagePlace& place) {
    const AtlasRect& j = LocalisedImages[image].japanese;
    return {place.left, place.top, place.left + j.Width(), place.top + j.Height()};
}

// The PO file's text with the translation of the message named context replaced.
std::string WithTranslation(std::string po, const std::string& context, const std::string& translation) {
    const size_t entry = po.find("msgctxt \"" + context + "\"\n");
    const size_t msgstr = po.find("msgstr \"", entry);
    const size_t end = po.find('\n', msgstr);
    if (entry == std::string::npos || msgstr == std::string::npos || end == std::string::npos) return po;
    return po.replace(msgstr, end - msgstr, "msgstr \"" + translation + "\"");
}

// The places make-atlas wrote for the language of code: the lines after "// code".
std::vector<ImagePlace> PlacesOf(const std::string& cpp, const std::string& code) {
    std::vector<ImagePlace> places;
    std::istringstream lines(cpp);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.rfind("    // ", 0) == 0) {
            inside = line == "    // " + code;
            continue;
        }
        ImagePlace p;
        if (inside && std::sscanf(line.c_str(), " {%d, %d},", &p.left, &p.top) == 2) places.push_back(p);
    }
    return places;
}

// A build tool run as the build runs it: in a sanitizer build without the leak
// report, since the font libraries it paints with keep their caches to the end.
int RunTool(const std::string& command) {
    return std::system(("ASAN_OPTIONS=detect_leaks=0 " + command + " >tool-output.txt 2>&1").c_str());
}

class NewLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory("po");
        for (const char* name : {"tesseram.pot", "ja.po", "en.po"}) {
            fs::copy_file(fs::path(TESSERAM_PO_FOLDER) / name, fs::path("po") / name);
        }
    }
    // po/CODE.po: the English file with a few words of its own.
    void AddLanguage(const std::string& code) {
        std::string po = ReadText("po/en.po");
        po = WithTranslation(po, "OptionsLanguageName", "Lingvo " + code);
        po = WithTranslation(po, "PaintedTitleStart", "Komenci");
        po = WithTranslation(po, "PaintedPauseHeading", "Paŭzo");
        po = WithTranslation(po, "TitleStartHelp", "Komencas la ludon");
        std::ofstream(fs::path("po") / (code + ".po"), std::ios::binary) << po;
        files += " po/" + code + ".po";
    }
    int MakeAtlas() {
        return RunTool(std::string(TESSERAM_MAKE_ATLAS) + " atlas.png icon.png large.png places.cpp po/tesseram.pot" +
                   files);
    }
    WorkingDirectory dir;
    std::string files;  // the PO files handed to the tools, a new language first
};

}  // namespace

TEST_F(NewLanguage, ItsTextsCodeAndNameReachTheTableAfterTheShippedTwo) {
    AddLanguage("eo");
    files += " po/en.po po/ja.po";
    ASSERT_EQ(RunTool(std::string(TESSERAM_MAKE_TEXTS) + " table.cpp po/tesseram.pot" + files), 0)
        << ReadText("tool-output.txt");
    const std::string table = ReadText("table.cpp");
    EXPECT_NE(table.find("static_assert(LanguageCount == 3);"), std::string::npos);
    EXPECT_NE(table.find("TextLanguageCodes[LanguageCount] = {\"ja\", \"en\", \"eo\", };"), std::string::npos);
    // Its own name and its words, in its column after the two shipped ones.
    const size_t column = table.find("// eo");
    ASSERT_NE(column, std::string::npos);
    EXPECT_GT(column, table.find("// en"));
    EXPECT_NE(table.find("\"Lingvo eo\"", column), std::string::npos);
    EXPECT_NE(table.find("\"Komencas la ludon\"", column), std::string::npos);
    EXPECT_EQ(table.find("\"Komencas la ludon\""), table.find("\"Komencas la ludon\"", column));
}

TEST_F(NewLanguage, ItsWordsArePaintedIntoFreeSpaceAndTheShippedPixelsStay) {
    AddLanguage("eo");
    files += " po/ja.po po/en.po";
    ASSERT_EQ(MakeAtlas(), 0) << ReadText("tool-output.txt");
    const std::vector<ImagePlace> places = PlacesOf(ReadText("places.cpp"), "eo");
    ASSERT_EQ(places.size(), static_cast<size_t>(LocalisedImageCount)) << ReadText("places.cpp");
    EXPECT_NE(ReadText("places.cpp").find("static_assert(LanguageCount == 3);"), std::string::npos);

    // Clear of every entry, of the English strip and of one another.
    std::vector<AtlasRect> others;
    for (const AtlasEntry& e : JapaneseAtlasEntries()) others.push_back(e.rect);
    for (int image = 0; image < LocalisedImageCount; ++image) {
        others.push_back(ImageAt(image, LocalisedImages[image].english));
    }
    for (int image = 0; image < LocalisedImageCount; ++image) {
        const AtlasRect r = ImageAt(image, places[image]);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= AtlasSize && r.bottom <= AtlasSize) << image;
        for (const AtlasRect& o : others) {
            EXPECT_FALSE(Overlap(r, o)) << "image " << image << " at " << r.left << "," << r.top;
        }
        others.push_back(r);
    }

    // The shipped atlas's pixels are all there; only the new images differ,
    // and each of them is painted.
    const char* assets = std::getenv("TESSERAM_ASSETS");
    ASSERT_NE(assets, nullptr) << "TESSERAM_ASSETS names the built game/ folder";
    const Picture shipped = LoadKeyed(std::string(assets) + "/bitmap.png");
    const Picture made = LoadKeyed("atlas.png");
    ASSERT_EQ(made.width, AtlasSize);
    ASSERT_EQ(shipped.width, AtlasSize);
    std::vector<uint8_t> isNew(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
    for (int image = 0; image < LocalisedImageCount; ++image) {
        const AtlasRect r = ImageAt(image, places[image]);
        int visible = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                isNew[static_cast<size_t>(y) * AtlasSize + x] = 1;
                visible += made.Visible(x, y);
            }
        }
        EXPECT_GT(visible, 0) << "image " << image << " is not painted";
    }
    int changed = 0;
    for (size_t i = 0; i < made.pixels.size(); ++i) changed += !isNew[i] && made.pixels[i] != shipped.pixels[i];
    EXPECT_EQ(changed, 0);

    // Its own words: the title menu and the pause heading differ from English.
    for (const AtlasRect& entry : {TitleMenuItem(0), PauseHeading}) {
        const AtlasRect mine = MovedToPlace(entry, [&](int i) { return places[i]; });
        const AtlasRect english = MovedToPlace(entry, [](int i) { return LocalisedImages[i].english; });
        ASSERT_NE(mine, entry);
        int differing = 0;
        for (int y = 0; y < mine.Height(); ++y) {
            for (int x = 0; x < mine.Width(); ++x) {
                differing += made.At(mine.left + x, mine.top + y) != made.At(english.left + x, english.top + y);
            }
        }
        EXPECT_GT(differing, 0) << entry.left << "," << entry.top;
    }
}

TEST_F(NewLanguage, TooManyLanguagesFailNamingTheOneWithoutRoom) {
    for (int i = 0; i < 12; ++i) AddLanguage("x" + std::to_string(10 + i));
    files += " po/ja.po po/en.po";
    EXPECT_NE(MakeAtlas(), 0);
    const std::string output = ReadText("tool-output.txt");
    EXPECT_NE(output.find("no room left in the atlas for the words of language \"x"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists("places.cpp"));
}

// The packer on small maps: each image lands clear of the taken pixels and of
// the others with the gap kept, in reading order; when one cannot, the failure
// names its language and no place is given.
TEST(LanguagePacker, PlacesClearOfEverythingOrNamesTheLanguageWithoutRoom) {
    std::vector<uint32_t> pixels(64 * 64, 0);
    for (int x = 0; x < 64; ++x) pixels[static_cast<size_t>(20) * 64 + x] = 0xFF000000u;  // a painted line
    const FreeSpaceMap space = FreeSpaceOf(pixels, 64, 64, {{0, 0, 16, 16}, {50, 40, 90, 90}});
    const std::vector<AtlasRect> images{{0, 0, 8, 8}, {0, 0, 20, 12}};
    const LanguagePacking two = PackLanguages(space, {"aa", "bb"}, images, 2);
    ASSERT_TRUE(two.failure.empty()) << two.failure;
    ASSERT_EQ(two.places.size(), 2u);
    std::vector<AtlasRect> placed;
    for (const std::vector<ImagePlace>& language : two.places) {
        for (size_t i = 0; i < images.size(); ++i) {
            const AtlasRect r{language[i].left, language[i].top, language[i].left + images[i].Width(),
                              language[i].top + images[i].Height()};
            const AtlasRect withGap{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
            for (int y = withGap.top; y < withGap.bottom; ++y) {
                for (int x = withGap.left; x < withGap.right; ++x) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < 64 && y < 64);
                    EXPECT_EQ(space.taken[static_cast<size_t>(y) * 64 + x], 0) << x << "," << y;
                }
            }
            for (const AtlasRect& p : placed) EXPECT_FALSE(Overlap(withGap, p));
            placed.push_back(r);
        }
    }
    // The taller image first, at the first free spot in reading order.
    EXPECT_EQ(two.places[0][1], (ImagePlace{18, 2}));

    const LanguagePacking many = PackLanguages(space, {"aa", "bb", "cc", "dd", "ee", "ff", "gg"}, images, 2);
    EXPECT_TRUE(many.places.empty());
    EXPECT_NE(many.failure.find("language \""), std::string::npos);
    EXPECT_NE(many.failure.find("\" ("), std::string::npos);
    const LanguagePacking none = PackLanguages(space, {"zz"}, {{0, 0, 70, 4}}, 0);
    EXPECT_NE(none.failure.find("language \"zz\""), std::string::npos) << none.failure;
}

// The game's textures hold each band of 64 rows as far as its rightmost
// painted pixel: an image goes where it widens no band before the first free
// spot in reading order that would.
TEST(LanguagePacker, PrefersSpotsInsideTheBandsAsWideAsTheyAre) {
    std::vector<uint32_t> pixels(128 * 128, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 100; ++x) pixels[static_cast<size_t>(y) * 128 + x] = 0xFF000000u;  // upper band: free right of 100
    }
    pixels[static_cast<size_t>(64) * 128 + 60] = 0xFF000000u;  // lower band: 61 wide
    const FreeSpaceMap space = FreeSpaceOf(pixels, 128, 128, {});
    const LanguagePacking packing = PackLanguages(space, {"aa"}, {{0, 0, 8, 8}}, 2);
    ASSERT_TRUE(packing.failure.empty()) << packing.failure;
    EXPECT_EQ(packing.places[0][0], (ImagePlace{2, 66}));
}
