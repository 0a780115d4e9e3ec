#!/bin/sh
# check_layers.sh COMPILER ROOTS: each layer compiles against its own include
# root (ROOTS/<target>), so an include of a higher layer must not compile while
# the layer's own and lower headers must. Exits 1 naming the first broken rule.
set -eu
compiler=$1
roots=$(cd "$2" && pwd)
status=0
# The compile runs in an empty folder: a quoted include found beside the
# working directory would hide a refused one.
empty=$(mktemp -d)
trap 'rmdir "$empty"' EXIT
cd "$empty"

# try TARGET HEADER: 0 when a file including HEADER compiles with TARGET's root.
try() {
  printf '#include "%s"\nint main() { return 0; }\n' "$2" |
    "$compiler" -std=c++20 -fsyntax-only -x c++ -I"$roots/$1" - >/dev/null 2>&1
}
allowed() {
  try "$1" "$2" || { echo "FAIL: $1 cannot include $2"; status=1; }
}
refused() {
  try "$1" "$2" && { echo "FAIL: $1 may include $2, a layer above it or another room"; status=1; }
  return 0
}

allowed tesseram_puzzle puzzle/catalogue.h
allowed tesseram_puzzle core/game_state.h
refused tesseram_puzzle platform/platform.h
refused tesseram_puzzle rules/board.h
refused tesseram_puzzle game/scene_machine.h
refused tesseram_puzzle render/draw_kit.h

allowed tesseram_rules rules/board.h
allowed tesseram_rules puzzle/puzzle_model.h
refused tesseram_rules platform/input.h
refused tesseram_rules render/draw_kit.h
refused tesseram_rules scenes/play/play_scene.h
refused tesseram_rules game/scene_machine.h
refused tesseram_rules app/main_loop.h

allowed tesseram_render render/menu_kit.h
refused tesseram_render rules/board.h
refused tesseram_render scenes/title/title_draw.h
refused tesseram_render game/frame_renderer.h
refused tesseram_render app/main_loop.h

# Each scene is a room: it sees the layers below and itself, never another
# scene, nor the scene machine and the application above it.
allowed tesseram_scene_play scenes/play/play_scene.h
allowed tesseram_scene_play rules/board.h
allowed tesseram_scene_play render/draw_kit.h
allowed tesseram_scene_title platform/input.h
refused tesseram_scene_title scenes/play/play_scene.h
refused tesseram_scene_play scenes/editor/editor_scene.h
refused tesseram_scene_editor scenes/title/title_scene.h
refused tesseram_scene_puzzle_grid scenes/category/category_scene.h
refused tesseram_scene_category scenes/puzzle_grid/puzzle_grid_scene.h
refused tesseram_scene_play game/scene_machine.h
refused tesseram_scene_editor app/main_loop.h
refused tesseram_scene_play platform/scripted/scripted_devices.h

allowed tesseram_game game/scene_machine.h
allowed tesseram_game scenes/play/play_scene.h
allowed tesseram_game scenes/editor/editor_draw.h
refused tesseram_game app/main_loop.h
refused tesseram_game platform/sdl/sdl_window.h

allowed tesseram_scripted platform/scripted/scripted_devices.h
refused tesseram_scripted game/scene_machine.h
refused tesseram_scripted scenes/play/play_scene.h
refused tesseram_scripted render/draw_kit.h
refused tesseram_scripted app/window_procedure.h

allowed tesseram_sound_engine platform/sound/mixer.h
refused tesseram_sound_engine game/scene_machine.h
refused tesseram_sound_engine app/main_loop.h

allowed tesseram_app app/main_loop.h
allowed tesseram_app game/scene_machine.h
[ "$status" -eq 0 ] && echo "every layer sees only itself and the layers below"
exit "$status"
