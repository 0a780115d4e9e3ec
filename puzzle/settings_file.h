// settings.txt in settingsFolder: the options and the window's place, one
// "name = value" a line, so a player can read and edit it. Read once at
// start-up, written whole (ReplaceFile) when an option changes and when the
// game ends with the window elsewhere than the file says. An entry that is
// missing, damaged or unknown keeps its default (and is written anew at the
// next write); no content of the file is an error.
#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"
#include "puzzle/file_replace.h"

inline constexpr const char* SettingsFileName = "settings.txt";

// Longer files are read only this far: a settings file is a few hundred bytes.
inline constexpr size_t MaxSettingsBytes = 4096;

// The language of a locale name such as "ja_JP.UTF-8": the language whose
// code (its PO file's name) is the locale's name without encoding and
// modifier ("pt_BR"), else the one whose code is its language ("ja"); English
// for anything else (an empty or missing name included).
int LanguageOfLocale(const char* locale);
// The same among the codes given (codes[l] is language l's).
int LanguageOfLocaleAmong(const char* locale, const char* const* codes, int count);

// A language's name in the file, its code ("ja", "en"), and back; false for a
// name of no language.
const char* LanguageCode(int language);
bool LanguageFromCode(std::string_view code, int& language);

// The file: settingsFolder followed by its name.
std::string SettingsPath(const GameState& state);

// Sets each option of settings that text names with a valid value; the rest
// stay as they are.
void DecodeSettings(std::string_view text, Settings& settings);

// The file's text for settings.
std::string EncodeSettings(const Settings& settings);

// Start-up: the options of the file over the defaults already in state (the
// language from the locale among them). A file that cannot be read leaves them.
void ReadSettingsFile(GameState& state);

// Writes every option, making settingsFolder when it is missing (unless it is
// the asset folder). When the file could not be written the outcome says why;
// the old file is then unchanged.
WriteOutcome WriteSettingsFile(const GameState& state);
