#!/bin/sh
# run_resume_test.sh TESSERAM ASSET-DIR
# The real game on a virtual X display is killed with SIGKILL in the middle of
# a puzzle, two strokes in. Started again, its title's first item continues the
# puzzle: chosen with Enter at once, play comes back with the board as it was
# after the last stroke. The game then quits with Escape and keeps the puzzle
# once more: the same marks, the time on.
set -u
case=resume
game=$1
assets=$2

. "$(dirname "$0")/x_session.sh"

press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.3
}
# The file without its last four bytes (the time left): what strokes change.
board_of() { head -c "$(($(wc -c <"$1") - 4))" "$1"; }

start_display 640x480x24
start_game
window=$(find_window tesseram)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1.5
# Title, category, the first puzzle; then a fill and a cross.
press Return
sleep 1.5
press Return
sleep 1.5
press Return
sleep 3
[ -e "$work/game/resume.dat" ] && fail "a puzzle with no stroke was kept"
press j
press s
press k
sleep 0.5
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
[ -f "$work/game/resume.dat" ] || fail "no resume.dat after two strokes"
cp "$work/game/resume.dat" "$work/killed.dat"
# The marks of the 5 by 5 board start at byte 27, row by row: (1, 1) filled
# and (2, 1) crossed, the last stroke included.
marks=$(od -An -tu1 -j33 -N2 "$work/killed.dat" | tr -s ' ')
[ "$marks" = " 1 2" ] || fail "resume.dat does not hold the last strokes (cells (1, 1) and (2, 1): $marks)"

# The second start: Enter chooses the first item, continue.
start_game
window=$(find_window tesseram)
[ -n "$window" ] || fail "no game window after the restart"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1.5
press Return
sleep 3
xdotool key Escape
wait_game
[ "$status" = 0 ] || fail "exit status $status"
[ -f "$work/game/resume.dat" ] || fail "the continued puzzle was not kept at the end"
board_of "$work/killed.dat" >"$work/killed.board"
board_of "$work/game/resume.dat" >"$work/ended.board"
cmp -s "$work/killed.board" "$work/ended.board" || fail "the board came back otherwise than it was left"
cmp -s "$work/killed.dat" "$work/game/resume.dat" && fail "the second run did not play on (the time is the same)"
grep -q "cannot be continued" "$work/game.out" && fail "the resume file was set aside"
echo "ok ($case)"
