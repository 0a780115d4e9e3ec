// The PO reader: the subset of the gettext format the game's translations use
// (comments, flags, msgctxt, msgid, msgstr, strings continued on the next lines).
#include "tools/texts/po_catalogue.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

namespace {

// The printf conversions of a text in their order ("%d", "%s"), which every
// translation must keep: the game hands the same values to each.
std::vector<std::string> Conversions(const std::string& text) {
    // Each conversion is kept whole with its flags, width and precision, so "%5.1f" and "%.1f"
    // count as different; "%%" is listed too, since its second '%' is read as the conversion
    // letter.
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t end = i + 1;
        while (end < text.size() && std::string_view("0123456789.-+ #").find(text[end]) != std::string_view::npos) ++end;
        // A '%' whose flags run to the end of the text adds nothing.
        if (end < text.size()) found.push_back(text.substr(i, end - i + 1));
        // Jumps to the conversion letter, and the loop's ++i steps past it, so in "%5.1f%%" the
        // scan finds "%5.1f" and then "%%".
        i = end;
    }
    return found;
}

// The string of a line such as `msgid "a\"b"` from its first quote, unescaped;
// false when it is not one quoted string.
bool ReadQuoted(const std::string& line, size_t from, std::string& out) {
    // Text after the last quote is read unescaped and appended to out, which is never cleared; the
    // callers pass an empty string.
    size_t i = line.find('"', from);
    if (i == std::string::npos) return false;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Only spaces, tabs or a carriage return may follow the closing quote; anything else
            // makes the line fail.
            return line.find_first_not_of(" \t\r", i + 1) == std::string::npos;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end of the line has nothing to escape and fails.
        if (++i == line.size()) return false;
        switch (line[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    // The line ended before a closing quote.
    return false;
}

// rfind from position 0 can match only at the start, so this never searches the rest of the
// string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

PoFile ParsePo(const std::string& text) {
    PoFile file;
    std::istringstream in(text);
    std::string line;
    PoEntry entry;
    bool open = false;   // an entry has begun
    bool fuzzyNext = false;
    std::string* field = nullptr;  // where a continued string goes
    int number = 0;
    auto finish = [&]() {
        // An entry with neither msgctxt nor msgid is dropped, which leaves out the PO header
        // (msgid "" with no context).
        if (open && !(entry.context.empty() && entry.source.empty())) file.entries.push_back(entry);
        entry = PoEntry{};
        open = false;
        field = nullptr;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line ends the entry, so a continuation string after it is reported as outside an
        // entry.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            finish();
            continue;
        }
        if (StartsWith(line, "#")) {
            // Obsolete "#~" lines inside an entry are passed over and do not end it.
            if (open && field != nullptr && StartsWith(line, "#~")) continue;
            if (open && field != nullptr) finish();
            // The fuzzy flag belongs to the next entry that begins, not to the one just closed.
            if (StartsWith(line, "#,") && line.find("fuzzy") != std::string::npos) fuzzyNext = true;
            continue;
        }
        std::string value;
        if (StartsWith(line, "\"")) {
            if (field == nullptr || !ReadQuoted(line, 0, value)) {
                file.errors.push_back("line " + std::to_string(number) + ": a string outside an entry");
                continue;
            }
            *field += value;
            continue;
        }
        const char* keys[] = {"msgctxt ", "msgid ", "msgstr "};
        int key = -1;
        for (int k = 0; k < 3; ++k) {
            if (StartsWith(line, keys[k])) key = k;
        }
        if (key < 0 || !ReadQuoted(line, 0, value)) {
            file.errors.push_back("line " + std::to_string(number) + ": not understood: " + line);
            continue;
        }
        // A msgctxt, or a msgid without one, begins the next entry.
        if (key == 0 || (key == 1 && (field == nullptr || field != &entry.context))) {
            if (open) finish();
            open = true;
            entry.line = number;
            entry.fuzzy = fuzzyNext;
            fuzzyNext = false;
        }
        // Reached only by a msgstr that comes before any entry has begun.
        if (!open) {
            file.errors.push_back("line " + std::to_string(number) + ": msgstr without msgid");
            continue;
        }
        field = key == 0 ? &entry.context : key == 1 ? &entry.source : &entry.translation;
        *field = value;
    }
    finish();
    return file;
}

std::vector<std::string> CoverageProblems(const PoFile& templ, const PoFile& translation) {
    // Parse errors come first, so a malformed file also fails the coverage check.
    std::vector<std::string> problems = translation.errors;
    std::map<std::string, const PoEntry*> given;
    for (const PoEntry& e : translation.entries) {
        if (e.context.empty()) {
            problems.push_back("line " + std::to_string(e.line) + ": a message without msgctxt");
            continue;
        }
        // emplace keeps the first entry for a context; each later one is reported and then
        // ignored.
        if (!given.emplace(e.context, &e).second) problems.push_back(e.context + ": given twice");
    }
    std::map<std::string, bool> wanted;
    for (const PoEntry& t : templ.entries) {
        wanted[t.context] = true;
        const auto found = given.find(t.context);
        if (found == given.end()) {
            problems.push_back(t.context + ": missing");
            continue;
        }
        const PoEntry& e = *found->second;
        if (e.source != t.source) problems.push_back(t.context + ": its msgid differs from the template's");
        // An untranslated entry is reported once; the conversion check below is skipped for it.
        if (e.translation.empty()) problems.push_back(t.context + ": not translated");
        if (e.fuzzy) problems.push_back(t.context + ": fuzzy");
        if (!e.translation.empty() && Conversions(e.translation) != Conversions(t.source)) {
            problems.push_back(t.context + ": its % conversions differ from the msgid's");
        }
    }
    for (const PoEntry& e : translation.entries) {
        // Entries without msgctxt were already reported above, so only named extras are listed
        // here.
        if (!e.context.empty() && wanted.count(e.context) == 0) problems.push_back(e.context + ": not in the template");
    }
    return problems;
}

std::string CppLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '?': out += "\\?"; break;  // no trigraph can form
            default: out += c;
        }
    }
    return out + "\"";
}

std::vector<std::string> TranslationsInOrder(const PoFile& templ, const PoFile& translation) {
    std::map<std::string, const std::string*> byContext;
    // As in CoverageProblems, the first entry for a duplicated context is the one used.
    for (const PoEntry& e : translation.entries) byContext.emplace(e.context, &e.translation);
    std::vector<std::string> texts;
    texts.reserve(templ.entries.size());
    for (const PoEntry& t : templ.entries) {
        const auto found = byContext.find(t.context);
        // A message the file lacks yields an empty string, so the table keeps exactly one text per
        // template entry.
        texts.push_back(found == byContext.end() ? std::string() : *found->second);
    }
    return texts;
}

std::string LanguageCodeOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find('.');
    // The code runs up to the first dot of the file name, so "po/en.po" gives "en".
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<std::string> LanguageOrder(std::vector<std::string> paths) {
    auto rank = [](const std::string& path) {
        const std::string code = LanguageCodeOf(path);
        // Japanese ranks first and English second; all other codes follow in alphabetical order.
        return std::make_pair(code == "ja" ? 0 : code == "en" ? 1 : 2, code);
    };
    // A stable sort keeps paths with the same code in the order they were given.
    std::stable_sort(paths.begin(), paths.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return paths;
}
