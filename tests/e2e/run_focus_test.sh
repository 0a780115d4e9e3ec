#!/bin/sh
# run_focus_test.sh TESSERAM ASSET-DIR
# The real game on a virtual X display with a pointer that never moves on its
# own: resting over a menu item from before the start, it chooses nothing; the
# keys move the cursor; another window then covers the game and takes the
# focus, and goes away again. The cursor must stay where the keys left it, on
# the title and in the editor (where the pointer rests on "quit without saving").
set -u
case=focus
game=$1
assets=$2

. "$(dirname "$0")/x_session.sh"

export XDG_CONFIG_HOME="$work/config"
other_pid=""
stop_other() { [ -n "$other_pid" ] && stop_and_wait "$other_pid"; other_pid=""; }

# Real key presses, held long enough for a frame to see them.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.3
}
# How many pixels of two pictures differ by more than a rounding of blending.
differing() {
  compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}
shot() { import -window "$window" "$work/$1.png"; }
# A window over the whole screen takes the focus, then goes away; the game's
# window gets the focus back. Nobody touches the pointer.
focus_away_and_back() {
  xmessage -name covering-window -geometry 1024x768+0+0 "another window" >/dev/null 2>&1 &
  other_pid=$!
  for _ in $(seq 50); do
    other=$(xdotool search --classname covering-window 2>/dev/null | head -n 1)
    [ -n "$other" ] && break
    sleep 0.1
  done
  [ -n "$other" ] || fail "no covering window"
  xdotool windowraise "$other" windowfocus --sync "$other" 2>/dev/null
  sleep 0.7
  stop_other
  sleep 0.3
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 0.7
}

start_display 1024x768x24
# A window manager, as a player's desktop has: it maps the game's window under
# the resting pointer.
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 1
# The game's window comes up 640 by 480 in the middle of the screen, at
# (192, 144): the pointer rests over its title menu's quit item from the start.
xdotool mousemove 592 494
start_game
window=$(find_window tesseram)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1.5
shot start
press Down
shot keyed
[ "$(differing "$work/start.png" "$work/keyed.png")" -gt 0 ] || fail "the key did not move the title's cursor"
# The title's first picture has the cursor on its first item; a resting
# pointer must not have moved it to quit: one key up gives the start picture.
press Up
shot back
[ "$(differing "$work/start.png" "$work/back.png")" -lt 50 ] || fail "the title started on the item under the pointer"
# The pointer moves onto quit, and the cursor with it; the keys take the
# cursor three items up, to the editor.
xdotool mousemove --window "$window" 400 350
sleep 0.5
press Up
press Up
press Up
shot title
focus_away_and_back
shot title-after
[ "$(differing "$work/title.png" "$work/title-after.png")" -lt 50 ] ||
  fail "the focus moved the title's cursor to the item under the pointer"

# The editor: confirm on the item the keys chose.
press Return
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game ended: the cursor was on quit"
# The pointer moves onto "quit without saving", then the keys take the cursor
# two rows up.
xdotool mousemove --window "$window" 350 395
sleep 0.5
press Up
press Up
shot editor
focus_away_and_back
shot editor-after
[ "$(differing "$work/editor.png" "$work/editor-after.png")" -lt 50 ] ||
  fail "the focus moved the editor's cursor to the item under the pointer"
xdotool key Escape
wait_game
[ "$status" = 0 ] || fail "exit status $status"
echo "ok ($case)"
