// A language as the atlas painters see it: its texts read from its PO file and
// the places of its images with words. The painters paint each language's
// words with TextOf and InLanguage on this record, as the game draws them with
// the table it is built with.
#pragma once

#include <string>
#include <vector>

#include "puzzle/texts.h"
#include "render/atlas_map.h"

struct PaintLanguage {
    int index = 0;                    // 0 Japanese, 1 English, then the others by code
    std::string code;                 // its PO file's name: "ja", "en", ...
    std::vector<std::string> texts;   // its translation of every TextId, in order
    std::vector<ImagePlace> places;   // where each image of LocalisedImages lies in it
};

inline const char* TextOf(const PaintLanguage& language, TextId id) {
    return id >= 0 && static_cast<size_t>(id) < language.texts.size() ? language.texts[id].c_str() : "";
}

inline AtlasRect InLanguage(const AtlasRect& rect, const PaintLanguage& language) {
    return MovedToPlace(rect, [&language](int image) { return language.places[image]; });
}

// The places of the two languages whose strips are laid out by hand: the
// Japanese images where the atlas map names them, the English ones at its
// English places.
inline std::vector<ImagePlace> FixedPlaces(int language) {
    std::vector<ImagePlace> places;
    for (const LocalisedImage& image : LocalisedImages) {
        places.push_back(language == LanguageJapanese ? ImagePlace{image.japanese.left, image.japanese.top}
                                                      : image.english);
    }
    return places;
}
