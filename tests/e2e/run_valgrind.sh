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

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL (valgrind): $*"
  [ -s "$work/valgrind.log" ] && tail -n 60 "$work/valgrind.log"
  [ -s "$work/xvfb.log" ] && { echo "--- Xvfb:"; cat "$work/xvfb.log"; }
  exit 1
}

mkdir "$work/game"
for f in "$assets"/*; do ln -s "$f" "$work/game/$(basename "$f")"; done
export SDL_AUDIODRIVER=dummy

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

(cd "$work" && exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
   --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=no --keep-debuginfo=yes --num-callers=40 \
   --suppressions="$suppressions" -v --log-file="$work/valgrind.log" "$game") &
game_pid=$!

window=""
for _ in $(seq 600); do
  window=$(xdotool search --classname tesseram 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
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

for _ in $(seq 1200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 0 ] || fail "exit status $status"
grep -q "ERROR SUMMARY: 0 errors" "$work/valgrind.log" || fail "memcheck found errors"
grep -E "definitely lost|ERROR SUMMARY" "$work/valgrind.log"
echo "ok (valgrind)"
