// Composing the start-up failure messages from the step and what it reported.
#include "app/startup_failure.h"

#include <filesystem>

namespace {

// The failed file as the player would find it: an absolute path.
std::string ShownPath(const std::string& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return ec ? file : absolute.lexically_normal().string();
}

// The asset search matters only when the failed file is one of the assets.
bool IsAsset(const Platform& platform) {
    const std::string& file = platform.failure.failedFile;
    return !file.empty() && file.compare(0, platform.assetFolder.size(), platform.assetFolder) == 0;
}

// The English details, one a line, each line opened by lead and its label
// (capitalised in the box, after "tesseram: " on standard error).
std::string EnglishDetails(const GameState& state, const Platform& platform, const std::string& lead, bool capital) {
    const StartupFailureReport& failure = platform.failure;
    auto label = [&](const char* word) {
        std::string text = lead + word;
        if (capital) text[lead.size()] = static_cast<char>(text[lead.size()] - 'a' + 'A');
        return text;
    };
    std::string text;
    if (!failure.failedFile.empty()) text += label("missing or unreadable: ") + ShownPath(failure.failedFile) + "\n";
    if (IsAsset(platform) && !state.settings.assetSearch.empty()) text += label("folders searched: ") + state.settings.assetSearch + "\n";
    if (!failure.failureReason.empty()) text += label("cause: ") + failure.failureReason + "\n";
    return text;
}

}  // namespace

const char* StartupFailureCaption(const GameState& state) {
    return TextOf(state.settings.language, TextStartupFailureCaption);
}

std::string StartupFailureBoxText(const GameState& state, const Platform& platform, const StartupStep& step) {
    const StartupFailureReport& failure = platform.failure;
    const int language = state.settings.language;
    std::string text = std::string(TextOf(language, step.line)) + "\n" + TextOf(language, TextStartupApology) + "\n";
    if (!failure.failedFile.empty()) text += TextOf(language, TextStartupFailedFile) + ShownPath(failure.failedFile) + "\n";
    if (IsAsset(platform) && !state.settings.assetSearch.empty()) {
        text += TextOf(language, TextStartupFoldersSearched) + state.settings.assetSearch + "\n";
    }
    if (!failure.failureReason.empty()) text += TextOf(language, TextStartupCause) + failure.failureReason + "\n";
    // Someone helping the player may read English better than the player's language.
    if (language != LanguageEnglish) {
        text += "\nSorry, " + std::string(step.english) + ".\n" + EnglishDetails(state, platform, "", true);
    }
    if (text.back() == '\n') text.pop_back();
    return text;
}

std::string StartupFailureConsoleText(const GameState& state, const Platform& platform, const StartupStep& step) {
    return "tesseram: sorry, " + std::string(step.english) + "\n" +
           EnglishDetails(state, platform, "tesseram: ", false);
}
