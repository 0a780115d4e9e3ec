// Which face the game's text is drawn in: the system font mapper's choice,
// looked up on its own (on any thread) before the face is opened.
#pragma once

#include <string>

struct FontChoice {
    std::string path;  // empty when the system has no Japanese face
    int index = 0;     // the face within a font collection (.ttc)
    std::string family;
    bool bold = false;  // the face itself is bold; otherwise it is emboldened
};

// The system's default face for Japanese in bold, through fontconfig. Safe to
// call off the main thread; fontconfig's caches are let go again afterwards.
FontChoice FindGameFont();
