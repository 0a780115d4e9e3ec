#!/bin/sh
# run_valgrind.sh TESSERAM ASSET-DIR SUPPRESSIONS
# The real game under valgrind's memcheck on a virtual X display: a short
# session through the menus into a puzzle and back, then Escape. Passes when the
# game exits 0 with no invalid read or write and no definite leak of our own
# (what the system's drivers keep is suppressed, with reasons, in SUPPRESSIONS).
set -u
game=$1
assets=$2
suppressions=$3

case=valgrind
. "$(dirname "$0")/x_session.sh"

start_display 1024x768x24
start_game valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite --show-leak-kinds=definite --keep-debuginfo=yes --num-callers=40 \
  --suppressions="$suppressions" -v --log-file="$work/valgrind.log" "$game"
window=$(find_window tesseram 600)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 3

# Keys held long enough for a slow, instrumented frame to see them.
press() {
  xdotool keydown "$1"
  sleep 0.8
  xdotool keyup "$1"
  sleep "${2:-0.8}"
}
press j 4      # start: the category menu
press j 4      # the first category: the puzzle grid
press j 6      # the first puzzle: play
press s        # move, fill, cross
press j
press k
press l 2      # the pause menu
press z
press j 6      # back to the puzzle grid
xdotool key Escape

wait_game 1200
[ "$status" = 0 ] || fail "exit status $status"
grep -q "ERROR SUMMARY: 0 errors" "$work/valgrind.log" || fail "memcheck found errors"
grep -E "definitely lost|ERROR SUMMARY" "$work/valgrind.log"
echo "ok (valgrind)"
