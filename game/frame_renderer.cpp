// The frame sequence and the shared menu backdrop.
#include "game/frame_renderer.h"

#include <cstdio>

#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/menu_kit.h"
#include "scenes/category/category_draw.h"
#include "scenes/editor/editor_draw.h"
#include "scenes/library/library_draw.h"
#include "scenes/options/options_draw.h"
#include "scenes/play/play_draw.h"
#include "scenes/puzzle_grid/puzzle_grid_draw.h"
#include "scenes/title/pad_configuration.h"
#include "scenes/title/title_draw.h"

namespace {

bool IsMenuScene(Scene scene) {
    return scene == SceneTitle || scene == SceneCategory || scene == ScenePuzzleSelect || scene == SceneOptions ||
           scene == SceneLibrary;
}

bool IsPlayScene(Scene scene) {
    return scene == ScenePlay || scene == ScenePause || scene == SceneCleared || scene == SceneFailed;
}

// The menu backdrop: on the menu screens always, on the play screens only while a
// fade runs (otherwise their board covers the whole screen).
void DrawBackdrop(const SceneView& view, Graphics& gfx) {
    const bool show = IsMenuScene(view.scene) || (IsPlayScene(view.scene) && view.fadePhase != FadeNone);
    if (!show) return;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 16; ++j) DrawAtlas(gfx, MenuBackdropTile, 32 * i, 32 * j, AlphaOpaque);
    }
}

// The scene's sprites, then its texts above every sprite.
void DrawScene(const GameState& state, const SceneView& view, Graphics& gfx) {
    switch (view.scene) {
        case SceneTitle:
            DrawTitleScreen(state.title, view, gfx);
            DrawTitleTexts(state.title, view, gfx);
            break;
        case SceneCategory:
            DrawCategoryScreen(state.categoryMenu, view, gfx);
            DrawCategoryTexts(state.categoryMenu, view, gfx);
            break;
        case SceneOptions:
            DrawOptionsScreen(state.options, view, gfx);
            DrawOptionsTexts(state.options, view, gfx);
            break;
        case ScenePuzzleSelect: DrawPuzzleSelectScreen(state.select, view, gfx); break;
        case SceneLibrary: DrawLibraryScreen(state.library, view, gfx); break;
        case SceneEditor: DrawEditorScreen(state.editor, view, gfx); break;
        case ScenePlay:
        case ScenePause:
        case SceneCleared:
        case SceneFailed: DrawPlayScreen(state.play, view, gfx); break;
        default: break;
    }
}

}  // namespace

SceneView ViewOf(const GameState& state) {
    SceneView view;
    view.scene = state.machine.scene;
    view.fadePhase = state.machine.fadePhase;
    view.fadeLevel = state.machine.fadeLevel;
    view.blinkTimer = state.clock.blinkTimer;
    view.category = state.machine.category;
    view.puzzleIndex = state.machine.puzzleIndex;
    view.buttonMap = state.settings.ButtonMap;
    view.hintButton = HintButtonOf(state.settings);
    view.fullscreenSetting = state.settings.fullscreenSetting;
    const int category = state.machine.category;
    view.puzzleStateRow =
        category >= 0 && category < CategoryCount ? state.progress.puzzleState[category] : state.progress.puzzleState[0];
    view.showSolution = state.input.showSolution;
    view.language = state.settings.language;
    view.musicVolume = state.settings.musicVolume;
    view.effectsVolume = state.settings.effectsVolume;
    view.fullscreenNow = state.devices.fullscreenNow;
    view.progress = &state.progress;
    return view;
}

// Over any scene, along the top: files dropped on the window being imported,
// then for a few seconds what became of their puzzles. The band is laid three
// times so the scene shows through only faintly.
void DrawDropNotice(const PuzzleTransfer& transfer, int language, Graphics& gfx) {
    if (!transfer.dropBusy && transfer.dropNoticeLeft <= 0) return;
    for (int layer = 0; layer < 3; ++layer) DrawBandRow(gfx, 0, 0, 20);
    char line[160];
    if (transfer.dropBusy) {
        std::snprintf(line, sizeof line, "%s", TextOf(language, TextDropImporting));
    } else {
        std::snprintf(line, sizeof line, TextOf(language, TextDropTally), transfer.dropImported, transfer.dropAlready,
                      transfer.dropRefused);
    }
    DrawScreenText(gfx, line, 16, 8);
}

void RenderFrame(const GameState& state, Graphics& gfx) {
    ClearFrame(gfx, ClearColour);
    // If the scene cannot begin nothing is drawn, only presented.
    if (ReadyToDraw(gfx)) {
        const SceneView view = ViewOf(state);
        DrawBackdrop(view, gfx);
        DrawScene(state, view, gfx);
        DrawDropNotice(state.transfer, view.language, gfx);
    }
    PresentFrame(gfx);
}
