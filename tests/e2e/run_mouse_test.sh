#!/bin/sh
# run_mouse_test.sh TESSERAM ASSET-DIR
# The real game on a virtual X display played with the mouse alone: real
# clicks and drags (xdotool) choose start, the first category and the first
# puzzle, fill its 5 by 5 picture and clear it; the clear is seen in the
# progress file the game writes, and the screen shows the picture drawn.
set -u
case=mouse-clear
game=$1
assets=$2

. "$(dirname "$0")/x_session.sh"

export XDG_CONFIG_HOME="$work/config"
start_display 1024x768x24
start_game
window=$(find_window tesseram)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1

# A click at (x, y) of the 640 by 480 picture: a quick press and release, as
# fast as xdotool makes it, shorter than a frame.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool click 1
}
# A drag with the left button from one point of the picture to another.
drag() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove --window "$window" "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
  sleep 0.1
}
# The centre of cell (x, y) of the 5 by 5 board.
cell() { echo "$((312 + 16 * $1)) $((232 + 16 * $2))"; }

click 400 190      # start
sleep 1.5
click 400 190      # the first category
sleep 1.5
click 100 110      # the first puzzle
sleep 2.5
# The picture of the first puzzle, row by row: a T-shirt.
drag $(cell 0 0) $(cell 1 0)
drag $(cell 3 0) $(cell 4 0)
drag $(cell 0 1) $(cell 4 1)
drag $(cell 1 2) $(cell 3 2)
drag $(cell 1 3) $(cell 3 3)
click $(cell 1 4)
click $(cell 2 4)
click $(cell 3 4)
sleep 1
import -window "$window" "$work/cleared.png"
# The cleared sequence records the puzzle after four seconds.
sleep 5
progress=$(find "$work" -name progress.dat 2>/dev/null | head -n 1)
[ -n "$progress" ] || fail "no progress file: the puzzle was not cleared"
# The first category's first puzzle: byte 5 of the file.
byte=$(od -An -tu1 -j5 -N1 "$progress" | tr -d ' ')
[ "$byte" = 1 ] || fail "first puzzle not cleared (progress byte $byte)"
xdotool key Escape
wait_game
[ "$status" = 0 ] || fail "exit status $status"
echo "cleared with the mouse"
