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
