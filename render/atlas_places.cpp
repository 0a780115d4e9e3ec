// Every atlas entry at each of its places, the languages' places included.
#include "render/atlas_map.h"

#include <utility>

std::vector<AtlasEntry> AllAtlasEntries() {
    std::vector<AtlasEntry> e = JapaneseAtlasEntries();
    // Every entry with painted words once more at its place in each other language.
    const size_t japanese = e.size();
    for (int language = LanguageJapanese + 1; language < LanguageCount; ++language) {
        for (size_t i = 0; i < japanese; ++i) {
            const AtlasRect moved = InLanguage(e[i].rect, language);
            if (moved == e[i].rect) continue;
            AtlasEntry copy{e[i].name + "@language" + std::to_string(language), moved};
            e.push_back(std::move(copy));
        }
    }
    return e;
}
