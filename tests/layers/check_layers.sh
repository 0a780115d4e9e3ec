#!/bin/sh
# check_layers.sh COMPILER ROOTS: each layer compiles against its own include
# root (ROOTS/<target>), so an include of a higher layer must not compile while
# the layer's own and lower headers must. Exits 1 naming the first broken rule.
set -eu
compiler=$1
roots=$2
status=0

# try TARGET HEADER: 0 when a file including HEADER compiles with TARGET's root.
try() {
  printf '#include "%s"\nint main() { return 0; }\n' "$2" |
    "$compiler" -std=c++20 -fsyntax-only -x c++ -I"$roots/$1" - >/dev/null 2>&1
}
allowed() {
  try "$1" "$2" || { echo "FAIL: $1 cannot include $2"; status=1; }
}
refused() {
  try "$1" "$2" && { echo "FAIL: $1 may include $2, a layer above it"; status=1; }
  return 0
}

allowed tesseram_puzzle puzzle/catalogue.h
refused tesseram_puzzle platform/platform.h
refused tesseram_puzzle play/scene_machine.h
refused tesseram_puzzle render/frame_renderer.h

allowed tesseram_rules play/scene_machine.h
allowed tesseram_rules platform/input.h
refused tesseram_rules render/frame_renderer.h
refused tesseram_rules app/main_loop.h
refused tesseram_rules platform/scripted/scripted_devices.h

allowed tesseram_render render/frame_renderer.h
refused tesseram_render play/scene_machine.h
refused tesseram_render menus/editor.h
refused tesseram_render app/main_loop.h

allowed tesseram_scripted platform/scripted/scripted_devices.h
refused tesseram_scripted play/scene_machine.h
refused tesseram_scripted render/frame_renderer.h
refused tesseram_scripted app/window_procedure.h

allowed tesseram_sound_engine platform/sound/mixer.h
refused tesseram_sound_engine play/scene_machine.h
refused tesseram_sound_engine app/main_loop.h

allowed tesseram_app app/main_loop.h
[ "$status" -eq 0 ] && echo "every layer sees only itself and the layers below"
exit "$status"
