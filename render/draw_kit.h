// What every screen draws with: the one sprite primitive, the alphas, and the
// view of the frame that the scenes' drawings share (the fade, the blink, the
// scene on screen, the choice of puzzle, the settings and progress they show).
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"
#include "render/atlas_map.h"

constexpr uint32_t ClearColour = 0xFF0000FF;  // opaque blue
constexpr int AlphaOpaque = 255;
constexpr int AlphaBand = 120;
constexpr int AlphaDim = 128;
constexpr int AlphaBacking = 63;
constexpr int AlphaPreviewBacking = 64;

// What a scene's drawing may read beyond its own state; built once a frame by
// the frame renderer from the state, which it only reads.
struct SceneView {
    Scene scene = SceneTitle;             // the scene on screen
    FadePhase fadePhase = FadeNone;
    double fadeLevel = 255;               // opacity of faded elements, 0..255
    double blinkTimer = 0;                // seconds, 0..1
    Category category = CategoryFirst;    // the category chosen
    int32_t puzzleIndex = 0;              // the puzzle chosen
    const int32_t* buttonMap = nullptr;   // the controller buttons for confirm, cancel, pause
    int32_t hintButton = -1;              // the controller button for a hint, -1 when none
    int32_t fullscreenSetting = 0;        // the display mode from the next start
    const int32_t* puzzleStateRow = nullptr;  // the chosen category's PuzzleProgress row
    bool showSolution = false;            // the 9 key is held
    int32_t language = LanguageJapanese;  // the options in force
    int32_t musicVolume = 10;
    int32_t effectsVolume = 10;
    bool fullscreenNow = false;           // the window is full screen now
    const Progress* progress = nullptr;   // the cleared marks and the player's records
};

// A computed alpha: the double truncated toward zero, its low 8 bits the byte.
uint8_t AlphaFromDouble(double value);

// The fade alpha of the current frame: fadeLevel truncated.
uint8_t FadeAlpha(const SceneView& view);

// One sprite of the atlas at its own size, top left at (x, y), with an alpha.
void DrawAtlas(Graphics& gfx, const AtlasRect& rect, double x, double y, int alpha);
