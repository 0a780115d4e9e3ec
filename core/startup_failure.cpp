// Composing the start-up failure messages from the step and what it reported.
#include "core/startup_failure.h"

#include <filesystem>

namespace {

// The failed file as the player would find it: an absolute path.
std::string ShownPath(const std::string& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return ec ? file : absolute.lexically_normal().string();
}

// The asset search matters only when the failed file is one of the assets.
bool IsAsset(const GameState& state) {
    return !state.failedFile.empty() && state.failedFile.compare(0, state.assetFolder.size(), state.assetFolder) == 0;
}

// The English details, one a line, each line opened by lead and its label
// (capitalised in the box, after "tesseram: " on standard error).
std::string EnglishDetails(const GameState& state, const std::string& lead, bool capital) {
    auto label = [&](const char* word) {
        std::string text = lead + word;
        if (capital) text[lead.size()] = static_cast<char>(text[lead.size()] - 'a' + 'A');
        return text;
    };
    std::string text;
    if (!state.failedFile.empty()) text += label("missing or unreadable: ") + ShownPath(state.failedFile) + "\n";
    if (IsAsset(state) && !state.assetSearch.empty()) text += label("folders searched: ") + state.assetSearch + "\n";
    if (!state.failureReason.empty()) text += label("cause: ") + state.failureReason + "\n";
    return text;
}

}  // namespace

std::string StartupFailureBoxText(const GameState& state, const StartupStep& step) {
    std::string text = std::string(step.japanese) + "\n申し訳ありません。ゲームを終了します。\n";
    if (!state.failedFile.empty()) text += "読めなかったファイル: " + ShownPath(state.failedFile) + "\n";
    if (IsAsset(state) && !state.assetSearch.empty()) text += "探したフォルダ: " + state.assetSearch + "\n";
    if (!state.failureReason.empty()) text += "原因: " + state.failureReason + "\n";
    text += "\nSorry, " + std::string(step.english) + ".\n" + EnglishDetails(state, "", true);
    if (text.back() == '\n') text.pop_back();
    return text;
}

std::string StartupFailureConsoleText(const GameState& state, const StartupStep& step) {
    return "tesseram: sorry, " + std::string(step.english) + "\n" + EnglishDetails(state, "tesseram: ", false);
}
