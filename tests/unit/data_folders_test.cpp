// Where the game finds its assets and where it writes, for every way it can be
// started: from the build folder, with $TESSERAM_DATA_DIR, from a tree with
// game/ beside the program, from an installed prefix, with and without XDG.
#include <gtest/gtest.h>

#include <set>

#include "app/data_folders.h"

namespace {

// Fixed home, working and program folders, so every expected path below can be written out in
// full; XdgConfig and XdgPuzzles are what the cases expect for settings and puzzles when no XDG
// variable is set but a home is.
const std::string Home = "/home/player";
const std::string Cwd = "/home/player/somewhere";
const std::string Exe = "/opt/tesseram/bin";
const std::string XdgConfig = Home + "/.config/tesseram/";
const std::string XdgPuzzles = Home + "/.local/share/tesseram/edit/";

// Starts with a home, a working directory and a program folder, but no data variable and no XDG
// variables; each case changes only what it tests.
FolderInputs Inputs() {
    FolderInputs in;
    in.home = Home;
    in.workingDir = Cwd;
    in.executableDir = Exe;
    return in;
}

TEST(DataFoldersTest, FirstFolderHoldingTheAtlasWinsAndDecidesWhereTheGameWrites) {
    struct Case {
        const char* name;
        FolderInputs inputs;
        std::set<std::string> withAtlas;  // folders, as the lookup names them, that hold bitmap.png
        std::string assets, settings, puzzles;
    };
    // Copies the default inputs and applies one case's change, so a case differs from Inputs()
    // only where its lambda writes.
    auto with = [](auto change) {
        FolderInputs in = Inputs();
        change(in);
        return in;
    };
    const std::string besideExe = Exe + "/game/";
    const std::string installed = Exe + "/../share/tesseram/game/";
    // Example, "beside the program": game/ is not in the set, so besideExe is the first folder
    // that holds the atlas and becomes assets, and settings and puzzles move to XdgConfig and
    // XdgPuzzles rather than game/ and edit/.
    const Case cases[] = {
        {"working directory: writes as always", Inputs(), {"game/", besideExe, installed}, "game/", "game/", "edit/"},
        {"the variable before everything", with([](FolderInputs& in) { in.dataDir = "/data/t"; }),
         {"/data/t/", "game/", besideExe}, "/data/t/", XdgConfig, XdgPuzzles},
        {"the variable's folder without the atlas is passed over",
         with([](FolderInputs& in) { in.dataDir = "/data/t/"; }), {"game/"}, "game/", "game/", "edit/"},
        {"beside the program", Inputs(), {besideExe, installed}, besideExe, XdgConfig, XdgPuzzles},
        {"installed prefix", Inputs(), {installed}, installed, XdgConfig, XdgPuzzles},
        {"XDG variables set", with([](FolderInputs& in) {
             in.xdgConfigHome = "/xdg/config";
             in.xdgDataHome = "/xdg/data/";
         }),
         {installed}, installed, "/xdg/config/tesseram/", "/xdg/data/tesseram/edit/"},
        {"relative XDG variables count as unset", with([](FolderInputs& in) {
             in.xdgConfigHome = "config";
             in.xdgDataHome = "data";
         }),
         {installed}, installed, XdgConfig, XdgPuzzles},
        {"XDG variables without a home", with([](FolderInputs& in) {
             in.home.reset();
             in.xdgConfigHome = "/xdg/config";
             in.xdgDataHome = "/xdg/data";
         }),
         {besideExe}, besideExe, "/xdg/config/tesseram/", "/xdg/data/tesseram/edit/"},
        {"no home and no XDG: the working directory's layout",
         with([](FolderInputs& in) { in.home.reset(); }), {installed}, installed, "game/", "edit/"},
        {"found nowhere: the working directory's game/ is named", Inputs(), {}, "game/", "game/", "edit/"},
        {"program folder unknown", with([](FolderInputs& in) { in.executableDir.clear(); }), {besideExe, installed},
         "game/", "game/", "edit/"},
    };
    for (const Case& c : cases) {
        // The lookup answers from the case's set alone, so no folder on disk is looked at.
        DataFolders f =
            LocateDataFolders(c.inputs, [&](const std::string& folder) { return c.withAtlas.count(folder) != 0; });
        EXPECT_EQ(f.assets, c.assets) << c.name;
        EXPECT_EQ(f.settings, c.settings) << c.name;
        EXPECT_EQ(f.puzzles, c.puzzles) << c.name;
        // Imported puzzles are kept beside the user puzzles' edit/.
        EXPECT_EQ(f.imported, c.puzzles.substr(0, c.puzzles.size() - 5) + "imported/") << c.name;
        // found follows the chosen assets folder: in "found nowhere" game/ is still named, yet
        // found is false.
        EXPECT_EQ(f.found, c.withAtlas.count(f.assets) != 0) << c.name;
    }
}

TEST(DataFoldersTest, SearchesInOrderAndReportsEveryFolderTried) {
    FolderInputs in = Inputs();
    in.dataDir = "/data/t";
    std::vector<std::string> asked;
    // Records each folder asked for and answers no to all, so the search runs through every
    // candidate in its order.
    DataFolders f = LocateDataFolders(in, [&](const std::string& folder) {
        asked.push_back(folder);
        return false;
    });
    // The variable's "/data/t" is asked for with a trailing slash added, ahead of the working
    // directory's game/, the program's game/ and the installed share folder.
    const std::vector<std::string> order = {"/data/t/", "game/", Exe + "/game/", Exe + "/../share/tesseram/game/"};
    EXPECT_EQ(asked, order);
    EXPECT_FALSE(f.found);
    // The report writes the relative game/ out against the working directory, unlike the name the
    // lookup was given.
    EXPECT_EQ(SearchedFolderList(f),
              "/data/t/, " + Cwd + "/game/, " + Exe + "/game/, " + Exe + "/../share/tesseram/game/");
    // An empty variable is no folder at all.
    in.dataDir = "";
    asked.clear();
    LocateDataFolders(in, [&](const std::string& folder) {
        asked.push_back(folder);
        return false;
    });
    EXPECT_EQ(asked.front(), "game/");
}

}  // namespace
