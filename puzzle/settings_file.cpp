// Reading and writing settings.txt.
#include "puzzle/settings_file.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/texts.h"

namespace {

// Music and effects volumes are accepted from 0 to 10. A value outside that range fails
// ParseNumber, and the volume already in settings stays.
constexpr int MaxVolume = 10;
constexpr int MaxWindowSide = 16384;
constexpr int MaxWindowPosition = 65536;

// Strips spaces and tabs from both ends, and a carriage return from the end only, so a file saved
// with CRLF line ends decodes like one with LF.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A whole decimal number from low to high, nothing else around it.
bool ParseNumber(std::string_view text, int low, int high, int& value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // A number takes the whole text, with no sign but a leading minus. Example: "12" with a range
    // of 0..10 parses, but 12 > high gives false. "7a" stops at 'a', so stop != end and it fails
    // too. In every failing case value keeps what it held.
    if (text.empty() || error != std::errc{} || stop != end || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool ParseYesNo(std::string_view text, bool& value) {
    // Only the exact lower-case words count; "Yes" or "1" returns false and leaves value alone.
    if (text == "yes") value = true;
    else if (text == "no") value = false;
    else return false;
    return true;
}

// "WIDTHxHEIGHT+X+Y", X and Y possibly negative ("+-20").
bool ParseWindow(std::string_view text, WindowPlacement& placement) {
    // Example "800x600+-20+40": times = 3, plus = 7, secondPlus = 11. That gives width "800",
    // height "600" (3 chars from 4), x "-20" (3 chars from 8) and y "40". A '+' before the 'x' is
    // rejected.
    const size_t times = text.find('x');
    const size_t plus = text.find('+');
    if (times == std::string_view::npos || plus == std::string_view::npos || plus < times) return false;
    const size_t secondPlus = text.find('+', plus + 1);
    if (secondPlus == std::string_view::npos) return false;
    // Parsing into a copy means a failure on the third number leaves placement whole, not
    // half-updated. Copying from placement also carries maximised over unchanged.
    WindowPlacement read = placement;
    if (!ParseNumber(text.substr(0, times), 1, MaxWindowSide, read.width) ||
        !ParseNumber(text.substr(times + 1, plus - times - 1), 1, MaxWindowSide, read.height) ||
        !ParseNumber(text.substr(plus + 1, secondPlus - plus - 1), -MaxWindowPosition, MaxWindowPosition, read.x) ||
        !ParseNumber(text.substr(secondPlus + 1), -MaxWindowPosition, MaxWindowPosition, read.y)) {
        return false;
    }
    // EncodeSettings writes the window and maximised lines only when known is set. So once read,
    // the placement is written back on every later save.
    read.known = true;
    placement = read;
    return true;
}

// Each parser leaves its field unchanged on an invalid value, so a bad entry keeps what came
// before. A name given twice ends with its last valid value.
void DecodeEntry(std::string_view name, std::string_view value, Settings& settings) {
    if (name == "language") {
        LanguageFromCode(value, settings.language);
    } else if (name == "music") {
        ParseNumber(value, 0, MaxVolume, settings.musicVolume);
    } else if (name == "effects") {
        ParseNumber(value, 0, MaxVolume, settings.effectsVolume);
    } else if (name == "window") {
        ParseWindow(value, settings.placement);
    } else if (name == "maximised") {
        ParseYesNo(value, settings.placement.maximised);
    }
    // Any other name is an entry of no option: left alone.
}

}  // namespace

int LanguageOfLocaleAmong(const char* locale, const char* const* codes, int count) {
    if (locale == nullptr) return LanguageEnglish;
    // "pt_BR.UTF-8@euro": the name before its encoding and modifier, and its
    // language alone before the territory.
    const std::string_view name(locale, std::strcspn(locale, ".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    for (const std::string_view wanted : {name, language}) {
        for (int l = 0; l < count; ++l) {
            // The full name is tried against every code before the bare language, so "pt_BR" wins
            // over "pt" when both exist. An empty name never matches, even an empty code.
            if (!wanted.empty() && wanted == codes[l]) return l;
        }
    }
    return LanguageEnglish;
}

int LanguageOfLocale(const char* locale) {
    const char* codes[LanguageCount];
    // codes[l] is language l's code, so the index LanguageOfLocaleAmong returns is the language
    // itself.
    for (int l = 0; l < LanguageCount; ++l) codes[l] = TextLanguageCode(l);
    return LanguageOfLocaleAmong(locale, codes, LanguageCount);
}

const char* LanguageCode(int language) { return TextLanguageCode(language); }

// The comparison is exact and case-sensitive. On no match, language keeps its value and false is
// returned.
bool LanguageFromCode(std::string_view code, int& language) {
    for (int l = 0; l < LanguageCount; ++l) {
        if (code == TextLanguageCode(l)) {
            language = l;
            return true;
        }
    }
    return false;
}

std::string SettingsPath(const GameState& state) { return state.settings.settingsFolder + SettingsFileName; }

// Splits on '\n', so a last line without a newline is still decoded. Comment lines ('#' after
// trimming) and lines without '=' are skipped. The split is at the first '=', so the value may
// itself contain '='.
void DecodeSettings(std::string_view text, Settings& settings) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The rest of the text is cut before any continue below; otherwise a skipped line would
        // loop forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        DecodeEntry(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), settings);
    }
}

std::string EncodeSettings(const Settings& settings) {
    // The header line starts with '#', so DecodeSettings skips it when the file is read back.
    std::string text = "# Tesseram's options, one \"name = value\" a line.\n";
    // TextLanguageCode maps a language out of range to the first code, so an out-of-range language
    // writes the first language's code.
    text += std::string("language = ") + LanguageCode(settings.language) + "\n";
    text += "music = " + std::to_string(settings.musicVolume) + "\n";
    text += "effects = " + std::to_string(settings.effectsVolume) + "\n";
    const WindowPlacement& placement = settings.placement;
    if (placement.known) {
        text += "window = " + std::to_string(placement.width) + "x" + std::to_string(placement.height) + "+" +
                std::to_string(placement.x) + "+" + std::to_string(placement.y) + "\n";
        text += std::string("maximised = ") + (placement.maximised ? "yes" : "no") + "\n";
    }
    return text;
}

void ReadSettingsFile(GameState& state) {
    std::vector<uint8_t> bytes;
    // At most MaxSettingsBytes are read and a longer file is cut. Any outcome other than Read
    // returns with the settings as they were.
    if (ReadFileBytes(SettingsPath(state), MaxSettingsBytes, LongFile::Cut, bytes) != FileOutcome::Read) return;
    DecodeSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), state.settings);
}

WriteOutcome WriteSettingsFile(const GameState& state) {
    const std::string text = EncodeSettings(state.settings);
    // The flag is false when the settings live in the asset folder; per the header, it decides
    // whether ReplaceFile may create a missing settings folder.
    return ReplaceFile(SettingsPath(state), reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                       !state.settings.settingsInAssetFolder);
}
