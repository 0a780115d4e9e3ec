#!/bin/sh
# run_install_test.sh BUILD-DIR
# Installs the built game into a temporary prefix and checks the installed
# tree: the program, the assets, the desktop entry, the icons, the metainfo and
# the manual page. Then starts the installed game from a folder that has no
# game/ of its own, on a virtual X display, with fresh XDG folders: the title
# comes up, the display-mode item writes window.dat under XDG_CONFIG_HOME, and
# Escape ends the game with exit status 0, leaving nothing in the working folder.
set -u
case=install
build=$1
empty=$(mktemp -d)
assets=$empty
game=""

. "$(dirname "$0")/x_session.sh"
rmdir "$work/game" "$empty"
unset TESSERAM_DATA_DIR

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "the install failed"; }

# The installed tree.
game="$prefix/bin/tesseram"
[ -x "$game" ] || fail "no bin/tesseram"
for f in bitmap.png icon.png music0.mid music1.mid wave02.wav wave09.wav; do
  [ -s "$prefix/share/tesseram/game/$f" ] || fail "no share/tesseram/game/$f"
done
[ -e "$prefix/share/tesseram/game/window.dat" ] && fail "the build folder's window.dat was installed"
desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | head -n 1)
[ -n "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=tesseram %F' "$desktop" || fail "desktop entry: $(grep Exec "$desktop")"
grep -qx 'Icon=tesseram' "$desktop" || fail "desktop entry: $(grep Icon "$desktop")"
ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no metainfo file"
# The metainfo file as installed, with the desktop entry it names beside it.
appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || { cat "$work/tree.log"; fail "validate-tree"; }
for size in 64 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tesseram.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
done
man=$(ls "$prefix"/share/man/man6/tesseram.6* 2>/dev/null | head -n 1)
[ -n "$man" ] || fail "no manual page"
MANWIDTH=80 man -l "$man" 2>/dev/null | grep -q 'XDG_CONFIG_HOME' || fail "the manual page does not read"

# The installed game, run from $work, which has no game/ folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
start_display 1024x768x24
start_game
window=$(find_window tesseram)
[ -n "$window" ] || fail "no game window"
# The caption may follow the window's creation by a moment.
for _ in $(seq 50); do
  xprop -id "$window" _NET_WM_NAME 2>/dev/null | grep -q '"テッセラム"' && break
  sleep 0.1
done
xprop -id "$window" _NET_WM_NAME | grep -q '"テッセラム"' || fail "not the game's window: $(xprop -id "$window" _NET_WM_NAME)"
xdotool windowfocus --sync "$window"
sleep 1
xwininfo -root -tree | grep -qF '"初期化失敗"' && fail "the start-up failure box is shown"
# The title menu is on screen: a picture of many colours, not a blank window.
import -window "$window" "$work/title.png"
colours=$(identify -format '%k' "$work/title.png")
[ "$colours" -gt 200 ] || fail "the window shows $colours colours"

# Real key presses, held long enough for the game to sample them.
press() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 0.2
}
# Down three times to the display-mode item, and confirm: the setting is saved.
press z
press z
press z
press j
press Escape
wait_game
[ "$status" = 0 ] || fail "exit status $status"

[ "$(od -An -tx1 "$XDG_CONFIG_HOME/tesseram/window.dat" 2>/dev/null | tr -d ' ')" = 01 ] ||
  fail "window.dat under XDG_CONFIG_HOME: $(ls -la "$XDG_CONFIG_HOME/tesseram" 2>&1)"
[ -e "$work/game" ] && fail "the game made game/ in its working folder"
[ -e "$work/edit" ] && fail "the game made edit/ in its working folder"
echo "ok ($case)"
