// make-texts: the game's table of texts from the translations in po/.
//   make-texts OUT.cpp TEMPLATE.pot LANG.po...   writes the table: a language
//                                                per PO file, Japanese and
//                                                English first, then by code
//   make-texts --check TEMPLATE.pot LANG.po...   only checks the coverage
// Every PO file must translate every message of the template; otherwise the
// problems are listed and nothing is written (status 1). The table holds each
// language's code (its file's name) and its texts, among them its own name
// for the options screen (OptionsLanguageName).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/texts/po_catalogue.h"

namespace {

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-texts (OUT.cpp | --check) TEMPLATE.pot LANG.po...\n");
        return 2;
    }
    const std::string out = argv[1];
    std::string text;
    if (!ReadText(argv[2], text)) {
        std::fprintf(stderr, "make-texts: cannot read %s\n", argv[2]);
        return 1;
    }
    const PoFile templ = ParsePo(text);
    bool good = templ.errors.empty();
    for (const std::string& e : templ.errors) std::fprintf(stderr, "%s: %s\n", argv[2], e.c_str());
    std::vector<PoFile> languages;
    std::vector<std::string> codes;
    for (const std::string& path : LanguageOrder(std::vector<std::string>(argv + 3, argv + argc))) {
        if (!ReadText(path, text)) {
            std::fprintf(stderr, "make-texts: cannot read %s\n", path.c_str());
            return 1;
        }
        languages.push_back(ParsePo(text));
        codes.push_back(LanguageCodeOf(path));
        for (const std::string& p : CoverageProblems(templ, languages.back())) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
            good = false;
        }
    }
    if (codes.size() < 2 || codes[0] != "ja" || codes[1] != "en") {
        std::fprintf(stderr, "make-texts: po/ja.po and po/en.po are both needed (languages 0 and 1)\n");
        good = false;
    }
    if (!good) return 1;
    if (out == "--check") return 0;

    std::ostringstream cpp;
    cpp << "// Made by make-texts from the files in po/: edit those, not this.\n"
        << "#include \"puzzle/texts.h\"\n\n";
    // The ids of puzzle/texts.h must stand in the template's order.
    for (size_t m = 0; m < templ.entries.size(); ++m) {
        cpp << "static_assert(Text" << templ.entries[m].context << " == " << m << ");\n";
    }
    cpp << "static_assert(TextCount == " << templ.entries.size() << ");\n";
    cpp << "static_assert(LanguageCount == " << languages.size() << ");\n\n";
    cpp << "extern const char* const TextLanguageCodes[LanguageCount] = {";
    for (const std::string& c : codes) cpp << CppLiteral(c) << ", ";
    cpp << "};\n\n";
    cpp << "extern const char* const TextTable[LanguageCount][TextCount] = {\n";
    for (size_t l = 0; l < languages.size(); ++l) {
        cpp << "    {  // " << codes[l] << "\n";
        for (const std::string& t : TranslationsInOrder(templ, languages[l])) cpp << "        " << CppLiteral(t) << ",\n";
        cpp << "    },\n";
    }
    cpp << "};\n";
    // Rewritten only when it changes, so an untouched table is not compiled again.
    std::string old;
    if (ReadText(out, old) && old == cpp.str()) return 0;
    std::ofstream file(out, std::ios::binary);
    file << cpp.str();
    if (!file) {
        std::fprintf(stderr, "make-texts: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
