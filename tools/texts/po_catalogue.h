// The translations of po/ as the build reads them: a PO file's entries, each a
// message id (its msgctxt, the name of the text in the game), the source text
// and the translation, and the check that a translation covers a template.
#pragma once

#include <string>
#include <vector>

struct PoEntry {
    std::string context;      // msgctxt: the text's name in the game, such as "OptionsLanguage"
    std::string source;       // msgid
    std::string translation;  // msgstr
    bool fuzzy = false;       // marked "#, fuzzy": not yet a translation
    int line = 0;             // where the entry starts in its file
};

struct PoFile {
    std::vector<PoEntry> entries;  // in the file's order, the header entry left out
    std::vector<std::string> errors;
};

// Reads a PO file's text. Entries kept as obsolete ("#~") are left out; a line
// the reader does not understand is an error naming its line.
PoFile ParsePo(const std::string& text);

// What keeps a translation from covering the template: a message missing, left
// empty or fuzzy, a source text that differs, printf conversions (%d, %s)
// other than the source text's in their order, a message the template lacks.
// Empty when it covers every message.
std::vector<std::string> CoverageProblems(const PoFile& templ, const PoFile& translation);

// A text as a C++ string literal, quotes included.
std::string CppLiteral(const std::string& text);

// The translations of a file that covers the template, in the template's
// order (the order of TextId); a message it lacks gives an empty text.
std::vector<std::string> TranslationsInOrder(const PoFile& templ, const PoFile& translation);

// A language's code, the name of its PO file: "po/pt_BR.po" gives "pt_BR".
std::string LanguageCodeOf(const std::string& path);

// The PO files in the game's order of languages: Japanese ("ja") first and
// English ("en") second, as the settings file and the replays number them,
// then the others by their codes.
std::vector<std::string> LanguageOrder(std::vector<std::string> paths);
