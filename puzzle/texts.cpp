// The look-up in the table of texts made from po/.
#include "puzzle/texts.h"

extern const char* const TextLanguageCodes[LanguageCount];
extern const char* const TextTable[LanguageCount][TextCount];

namespace {
int KnownLanguage(int language) { return language >= 0 && language < LanguageCount ? language : 0; }
}  // namespace

const char* TextOf(int language, TextId id) {
    return id >= 0 && id < TextCount ? TextTable[KnownLanguage(language)][id] : "";
}

const char* TextLanguageCode(int language) { return TextLanguageCodes[KnownLanguage(language)]; }
