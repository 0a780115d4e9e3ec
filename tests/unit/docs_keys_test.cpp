// The README's table of keys and the manual page's KEYS section name the same
// keys for the same actions, row by row, and both describe the mouse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using KeyRow = std::set<std::string>;

const fs::path SourceRoot = fs::absolute(fs::path(__FILE__).parent_path().parent_path().parent_path());

fs::path Source(const char* name) {
    const char* source = std::getenv("TESSERAM_SOURCE");
    return (source != nullptr ? fs::path(source) : SourceRoot) / name;
}

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Erase(std::string s, const std::string& part) {
    for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, part.size());
    return s;
}

// The keys a heading names: comma-separated, "(held)" dropped, and a run of
// single letters ("W A S Z") taken letter by letter.
KeyRow KeysOf(const std::string& heading) {
    KeyRow keys;
    std::stringstream parts(heading);
    for (std::string part; std::getline(parts, part, ',');) {
        part = Trim(Erase(part, "(held)"));
        if (part.empty()) continue;
        bool letters = part.size() % 2 == 1;
        for (size_t i = 1; i < part.size() && letters; i += 2) letters = part[i] == ' ';
        if (!letters) {
            keys.insert(part);
            continue;
        }
        for (size_t i = 0; i < part.size(); i += 2) keys.insert(part.substr(i, 1));
    }
    return keys;
}

// The rows of the README's table under "| Keys | Or | Action |": its first two columns.
std::vector<KeyRow> ReadmeKeys(const std::vector<std::string>& lines, std::string& section) {
    std::vector<KeyRow> rows;
    size_t i = 0;
    while (i < lines.size() && lines[i].rfind("| Keys | Or |", 0) != 0) ++i;
    for (i += 2; i < lines.size() && lines[i].rfind("|", 0) == 0; ++i) {
        std::vector<std::string> cells;
        std::stringstream row(lines[i]);
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
        if (cells.size() < 3) continue;
        rows.push_back(KeysOf(cells[1] + "," + cells[2]));
    }
    // The paragraphs after the table, up to the next heading.
    for (; i < lines.size() && lines[i].rfind("#", 0) != 0; ++i) section += lines[i] + "\n";
    return rows;
}

// The headings of the manual page's KEYS section: the line after each .TP,
// without its font requests.
std::vector<KeyRow> ManualKeys(const std::vector<std::string>& lines, std::string& section) {
    std::vector<KeyRow> rows;
    size_t i = 0;
    while (i < lines.size() && lines[i] != ".SH KEYS") ++i;
    for (++i; i < lines.size() && lines[i].rfind(".SH", 0) != 0; ++i) {
        section += lines[i] + "\n";
        if (lines[i] != ".TP" || i + 1 >= lines.size()) continue;
        std::string heading = lines[i + 1];
        if (heading.rfind(".B ", 0) == 0) heading.erase(0, 3);
        for (const char* font : {"\\fB", "\\fR", "\\fI"}) heading = Erase(heading, font);
        rows.push_back(KeysOf(heading));
    }
    return rows;
}

TEST(DocsKeys, ManualPageListsTheReadmesKeysRowByRow) {
    std::string readmeText;
    std::string manualText;
    const std::vector<KeyRow> readme = ReadmeKeys(Lines(Source("README.md")), readmeText);
    const std::vector<KeyRow> manual = ManualKeys(Lines(Source("packaging/tesseram.6")), manualText);
    ASSERT_FALSE(readme.empty()) << "no table of keys in README.md";
    EXPECT_EQ(manual, readme);
    for (const char* words : {"mouse", "left button", "right button"}) {
        EXPECT_NE(readmeText.find(words), std::string::npos) << words;
        EXPECT_NE(manualText.find(words), std::string::npos) << words;
    }
}

TEST(DocsKeys, HeadingsSplitIntoKeys) {
    const struct {
        const char* heading;
        KeyRow keys;
    } cases[] = {
        {" W A S Z , the arrow keys ", {"W", "A", "S", "Z", "the arrow keys"}},
        {"9 (held),", {"9"}},
        {"Ctrl+Y, Ctrl+Shift+Z,R", {"Ctrl+Y", "Ctrl+Shift+Z", "R"}},
        {"Escape", {"Escape"}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeysOf(c.heading), c.keys) << c.heading;
}

}  // namespace
