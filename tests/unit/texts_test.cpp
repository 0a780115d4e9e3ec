// The game's words: the PO reader and its coverage check on damaged files, and
// the table made from po/ (every text in every language, codes as settings.txt
// names them).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "puzzle/settings_file.h"
#include "puzzle/texts.h"
#include "tools/texts/po_catalogue.h"

namespace {

// A template as the tools read it: a header entry with an empty msgid, then two entries whose
// msgstr is empty. The header is not kept as an entry, so Greeting is entries[0] and Farewell
// entries[1]. Farewell's msgid is empty on its own line and is continued by "Good" and "bye",
// which join to "Goodbye".
const char* const Template =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "msgctxt \"Greeting\"\n"
    "msgid \"Hello\"\n"
    "msgstr \"\"\n"
    "\n"
    "msgctxt \"Farewell\"\n"
    "msgid \"\"\n"
    "\"Good\"\n"
    "\"bye\"\n"
    "msgstr \"\"\n";

}  // namespace

TEST(PoReader, ReadsContextsContinuedStringsEscapesAndFlags) {
    // One input covers each rule at once: a comment line is ignored, the header is dropped, "#,
    // fuzzy" marks the next entry, a msgstr is built from continuation lines (one of them ending
    // in CR LF), and the "#~" lines of an obsolete entry are skipped without an error.
    const PoFile file = ParsePo(
        "# a comment\n"
        "msgid \"\"\n"
        "msgstr \"Language: en\\n\"\n"
        "\n"
        "#, fuzzy\n"
        "msgctxt \"Quote\"\n"
        "msgid \"say \\\"hi\\\"\"\n"
        "msgstr \"\"\n"
        "\"a\\\\b\"\r\n"
        "\"\\n\"\n"
        "\n"
        "#~ msgctxt \"Old\"\n"
        "#~ msgid \"gone\"\n"
        "msgctxt \"Plain\"\n"
        "msgid \"x\"\n"
        "msgstr \"y\"\n");
    EXPECT_TRUE(file.errors.empty());
    ASSERT_EQ(file.entries.size(), 2u);  // the header and the obsolete entry left out
    EXPECT_EQ(file.entries[0].context, "Quote");
    EXPECT_EQ(file.entries[0].source, "say \"hi\"");
    // The msgstr pieces "" + "a\\b" + "\n" join and are unescaped: the doubled backslash becomes
    // one and \n becomes a line feed. The CR before the line end is not part of the text.
    EXPECT_EQ(file.entries[0].translation, "a\\b\n");
    EXPECT_TRUE(file.entries[0].fuzzy);
    EXPECT_EQ(file.entries[1].context, "Plain");
    EXPECT_EQ(file.entries[1].translation, "y");
    // The flag belongs only to the entry that follows it, so Plain is not fuzzy.
    EXPECT_FALSE(file.entries[1].fuzzy);
    EXPECT_EQ(ParsePo(Template).entries[1].source, "Goodbye");
}

// Each case only has to produce at least one error; which message it is and how many there are is
// not checked. The cases are: a keyword the reader lacks (msgplural), a missing closing quote,
// stray text after the quote, an unknown escape, a bare string with no keyword before it, and a
// msgstr with no msgid.
TEST(PoReader, NamesTheLinesItCannotRead) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"unknown keyword", "msgctxt \"A\"\nmsgid \"a\"\nmsgplural \"b\"\n"},
        {"unterminated string", "msgctxt \"A\"\nmsgid \"a\nmsgstr \"b\"\n"},
        {"text after the string", "msgctxt \"A\"\nmsgid \"a\" x\nmsgstr \"b\"\n"},
        {"unknown escape", "msgctxt \"A\"\nmsgid \"a\\q\"\nmsgstr \"b\"\n"},
        {"string outside an entry", "\"loose\"\n"},
        {"msgstr alone", "msgstr \"b\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParsePo(c.text).errors.empty());
    }
}

// CoverageProblems compares a translation with the template and returns one text per problem, each
// in the form "context: what". The bad cases are built from good, a file with no problems:
// good.substr(good.find("\n\n") + 2) is its Farewell half, and the part before that is its
// Greeting half.
TEST(PoCoverage, EveryGapInATranslationIsNamed) {
    const PoFile templ = ParsePo(Template);
    const std::string good = "msgctxt \"Greeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n\n"
                             "msgctxt \"Farewell\"\nmsgid \"Goodbye\"\nmsgstr \"Tschüss\"\n";
    EXPECT_TRUE(CoverageProblems(templ, ParsePo(good)).empty());
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"a message missing", "msgctxt \"Greeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n", "Farewell: missing"},
        {"fuzzy", "#, fuzzy\n" + good, "Greeting: fuzzy"},
        {"another source text", "msgctxt \"Greeting\"\nmsgid \"Hi\"\nmsgstr \"Hallo\"\n\n" + good.substr(good.find("\n\n") + 2),
         "Greeting: its msgid differs from the template's"},
        {"a message the template lacks", good + "\nmsgctxt \"Extra\"\nmsgid \"e\"\nmsgstr \"f\"\n", "Extra: not in the template"},
        {"a conversion lost", good.substr(0, good.find("\n\n") + 2) +
                                  "msgctxt \"Farewell\"\nmsgid \"Goodbye\"\nmsgstr \"%d Tschüss\"\n",
         "Farewell: its % conversions differ from the msgid's"},
        {"a message given twice", good + "\n" + good, "Greeting: given twice"},
        {"a message without a name", good + "\nmsgid \"e\"\nmsgstr \"f\"\n", "line 9: a message without msgctxt"},
    };
    // A case passes if its expected text is anywhere in the list, so other problems may be
    // reported too. On failure the first problem, or "none", is printed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problems = CoverageProblems(templ, ParsePo(c.text));
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << (problems.empty() ? "none" : problems.front());
    }
    // A message left empty is the one problem of a file that is otherwise whole.
    const std::string empty = "msgctxt \"Greeting\"\nmsgid \"Hello\"\nmsgstr \"\"\n\n" + good.substr(good.find("\n\n") + 2);
    // Here an exact count is checked, unlike the search above: an empty msgstr must not also be
    // reported as missing or as a changed msgid.
    const auto problems = CoverageProblems(templ, ParsePo(empty));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Greeting: not translated");
}

TEST(PoCoverage, CppLiteralKeepsEveryByte) {
    // The result is a quoted C++ literal in which quote, backslash, line feed and question mark
    // are each escaped, so compiling it gives back the same bytes.
    EXPECT_EQ(CppLiteral("a\"b\\c\nd?"), "\"a\\\"b\\\\c\\nd\\?\"");
}

// The table from po/: every text of every language is there, each language is
// named by the code settings.txt uses and by a name of its own.
TEST(TextTable, EveryLanguageGivesEveryText) {
    // Collects each language's own name; the check after the loop needs them to be distinct, one
    // per language.
    std::set<std::string> names;
    for (int language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(TextLanguageCode(language));
        // The table's language codes must agree, index for index, with the codes the settings file
        // uses.
        EXPECT_STREQ(TextLanguageCode(language), LanguageCode(language));
        for (int id = 0; id < TextCount; ++id) {
            const char* text = TextOf(language, static_cast<TextId>(id));
            ASSERT_NE(text, nullptr);
            EXPECT_NE(std::string(text), "") << "text " << id;
        }
        names.insert(TextOf(language, TextOptionsLanguageName));
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(LanguageCount));
    // Out of range, the first language and no text.
    EXPECT_STREQ(TextOf(-1, TextOn), TextOf(LanguageJapanese, TextOn));
    EXPECT_STREQ(TextOf(LanguageCount, TextOn), TextOf(LanguageJapanese, TextOn));
    // An id of TextCount, one past the last, gives an empty string and not null.
    EXPECT_STREQ(TextOf(LanguageEnglish, TextCount), "");
}
