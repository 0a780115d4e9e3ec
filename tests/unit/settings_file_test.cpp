// settings.txt: every option read back as written, each kind of damaged file
// giving the defaults of what it damaged, the language of the locale, and a
// file that cannot be written leaving the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "puzzle/settings_file.h"
#include "tests/unit/test_support.h"

namespace {

// Opens in binary so line ends come back as written; a file that cannot be opened gives an empty
// string.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A write followed by a read into a separate, fresh GameState, so every value checked can only
// have come through the file, including a negative x and the maximised flag.
TEST(SettingsFile, EveryOptionComesBackAsWritten) {
    WorkingDirectory dir;
    GameState state;
    state.settings.language = LanguageEnglish;
    state.settings.musicVolume = 0;
    state.settings.effectsVolume = 7;
    state.settings.placement = {true, -20, 35, 1333, 1000, true};
    ASSERT_TRUE(WriteSettingsFile(state));
    GameState read;
    ReadSettingsFile(read);
    EXPECT_EQ(read.settings.language, LanguageEnglish);
    EXPECT_EQ(read.settings.musicVolume, 0);
    EXPECT_EQ(read.settings.effectsVolume, 7);
    const WindowPlacement& p = read.settings.placement;
    EXPECT_TRUE(p.known);
    EXPECT_EQ(p.x, -20);
    EXPECT_EQ(p.y, 35);
    EXPECT_EQ(p.width, 1333);
    EXPECT_EQ(p.height, 1000);
    EXPECT_TRUE(p.maximised);
    // A player can read it.
    EXPECT_NE(ReadWhole(SettingsPath(state)).find("music = 0\n"), std::string::npos);
}

// Each damaged entry keeps its default, and the entries around it still count.
TEST(SettingsFile, DamagedEntriesFallBackToTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;  // "absent" for no file
        int language, music, effects;
        bool windowKnown;
    };
    // The volumes in the table are compared with 10, the default for both, as the "absent" and
    // "empty" rows show.
    const Settings d;  // the defaults: the locale's language is set before the read
    // The rows pin the rules. Volumes run 0 to 10 inclusive: 11 is refused, while 10 and 0 are
    // kept. A value with trailing letters ("5x") counts as not a number. A carriage return before
    // the line end still leaves "3" read. The binary row is built with an explicit length of 15 so
    // its embedded NUL stays in the string, and "music=2" after the junk still counts.
    const Case cases[] = {
        {"absent", "absent", d.language, 10, 10, false},
        {"empty", "", d.language, 10, 10, false},
        {"only comments", "# nothing\n\n   \n", d.language, 10, 10, false},
        {"good", "language = en\nmusic = 3\neffects=4\nwindow = 800x600+1+2\n", LanguageEnglish, 3, 4, true},
        {"Windows line ends", "language = en\r\nmusic = 3\r\n", LanguageEnglish, 3, 10, false},
        {"unknown names", "colour = blue\nlanguage = en\nvolume = 2\n", LanguageEnglish, 10, 10, false},
        {"unknown language", "language = tlh\nmusic = 2\n", d.language, 2, 10, false},
        {"volume too high", "music = 11\neffects = 10\n", d.language, 10, 10, false},
        {"volume negative", "music = -1\neffects = 0\n", d.language, 10, 0, false},
        {"volume not a number", "music = loud\neffects = 5x\n", d.language, 10, 10, false},
        {"volume overflowing", "music = 99999999999999999999\n", d.language, 10, 10, false},
        {"no equals sign", "music 3\nlanguage en\n", d.language, 10, 10, false},
        {"empty value", "music =\nlanguage=\n", d.language, 10, 10, false},
        {"window missing a part", "window = 800x600+1\n", d.language, 10, 10, false},
        {"window of no size", "window = 0x600+1+2\n", d.language, 10, 10, false},
        {"window with words", "window = bigxsmall+1+2\n", d.language, 10, 10, false},
        {"window huge", "window = 99999x600+1+2\n", d.language, 10, 10, false},
        {"binary junk", std::string("\0\xff\xfe=\x01\n\x80\nmusic=2", 15), d.language, 2, 10, false},
        {"no final line end", "effects = 6", d.language, 10, 6, false},
        {"last entry wins", "music = 2\nmusic = 5\n", d.language, 5, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory, so no file from an earlier row is left in place.
        WorkingDirectory dir;
        // SettingsPath of a default GameState is the same place the fresh state below reads from.
        if (c.text != "absent") std::ofstream(SettingsPath(GameState{}), std::ios::binary) << c.text;
        GameState state;
        ReadSettingsFile(state);
        EXPECT_EQ(state.settings.language, c.language);
        EXPECT_EQ(state.settings.musicVolume, c.music);
        EXPECT_EQ(state.settings.effectsVolume, c.effects);
        EXPECT_EQ(state.settings.placement.known, c.windowKnown);
    }
}

TEST(SettingsFile, AFolderOrAHugeFileInItsPlaceGivesDefaults) {
    {
        WorkingDirectory dir;
        // A directory where the file should be must read as no file, leaving the defaults.
        std::filesystem::create_directory(SettingsPath(GameState{}));
        GameState state;
        ReadSettingsFile(state);
        EXPECT_EQ(state.settings.musicVolume, 10);
    }
    {
        // Only the first few kilobytes are read: an entry beyond them is not.
        WorkingDirectory dir;
        // The run of '#' is exactly MaxSettingsBytes long, so the entry after it starts past the
        // read limit while "music = 4" lies well inside it.
        std::ofstream(SettingsPath(GameState{}), std::ios::binary)
            << "music = 4\n" << std::string(MaxSettingsBytes, '#') << "\neffects = 2\n";
        GameState state;
        ReadSettingsFile(state);
        EXPECT_EQ(state.settings.musicVolume, 4);
        EXPECT_EQ(state.settings.effectsVolume, 10);
    }
}

// "j" is only part of the code "ja", so it gives English, as do an empty locale and no locale at
// all.
TEST(SettingsFile, JapaneseLocalesGiveJapaneseAndEveryOtherEnglish) {
    EXPECT_EQ(LanguageOfLocale("ja_JP.UTF-8"), LanguageJapanese);
    EXPECT_EQ(LanguageOfLocale("ja"), LanguageJapanese);
    EXPECT_EQ(LanguageOfLocale("en_US.UTF-8"), LanguageEnglish);
    EXPECT_EQ(LanguageOfLocale("C"), LanguageEnglish);
    EXPECT_EQ(LanguageOfLocale("j"), LanguageEnglish);
    EXPECT_EQ(LanguageOfLocale(""), LanguageEnglish);
    EXPECT_EQ(LanguageOfLocale(nullptr), LanguageEnglish);
}

// With more PO files than the two shipped, a locale picks the language whose
// code is its name or its language; anything else still gives English.
TEST(SettingsFile, ALocalePicksTheLanguageOfItsCodeAmongAnyPoFiles) {
    // The value returned is the code's index in this array, so English is 1 here, the index of
    // "en". "pt_BR" matches its full code, while "pt_PT" has no entry of its own and falls back to
    // its language part "pt" at index 4.
    const char* const codes[] = {"ja", "en", "de", "pt_BR", "pt"};
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"ja_JP.UTF-8", 0}, {"en_GB.UTF-8", 1},   {"de_DE.UTF-8", 2}, {"de", 2},        {"de_AT@euro", 2},
        {"pt_BR.UTF-8", 3}, {"pt_PT.UTF-8", 4},   {"pt", 4},          {"fr_FR.UTF-8", 1}, {"C", 1},
        {"POSIX", 1},       {"", 1},              {nullptr, 1},       {"d", 1},         {".UTF-8", 1},
    };
    for (const auto& c : cases) {
        // 5 is the number of entries in codes.
        EXPECT_EQ(LanguageOfLocaleAmong(c.locale, codes, 5), c.language) << (c.locale ? c.locale : "(none)");
    }
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFile) {
    WorkingDirectory dir;
    GameState state;
    state.settings.musicVolume = 3;
    ASSERT_TRUE(WriteSettingsFile(state));
    // With owner write removed from game/, a new settings file cannot be put in place there.
    std::filesystem::permissions("game", std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    state.settings.musicVolume = 8;
    const WriteOutcome outcome = WriteSettingsFile(state);
    // Write permission is given back before any check can end the test early.
    std::filesystem::permissions("game", std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // A user whom file modes do not bind, such as root, still succeeds in writing, so the test
    // cannot show a failure and is skipped.
    if (outcome) GTEST_SKIP() << "the folder's mode does not bind this user";
    GameState read;
    ReadSettingsFile(read);
    // The earlier 3 is still read back; the 8 was never kept.
    EXPECT_EQ(read.settings.musicVolume, 3);
}

}  // namespace
