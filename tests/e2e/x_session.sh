# x_session.sh: what the end-to-end scripts share, sourced by them. It expects
# $case (a name for messages), $game (the program) and $assets (the built
# game/ folder), and gives a fresh working directory $work with links to the
# assets, a virtual X display, the game started and awaited, and clean-up.

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
wm_pid=""
# Ends a process of ours and waits until it is gone (five seconds, then KILL).
# An X server on its way out removes its socket by name: were the next test's
# server to take the same display number before this one had finished, that
# socket would vanish under it and its game would find no display.
stop_and_wait() {
  kill "$1" 2>/dev/null || return 0
  (sleep 5; kill -9 "$1" 2>/dev/null) >/dev/null 2>&1 &
  watchdog=$!
  wait "$1" 2>/dev/null
  kill "$watchdog" 2>/dev/null
  return 0
}
cleanup() {
  [ -n "$game_pid" ] && stop_and_wait "$game_pid"
  [ -n "$wm_pid" ] && stop_and_wait "$wm_pid"
  [ -n "$xvfb_pid" ] && stop_and_wait "$xvfb_pid"
  # KEEP=1 keeps the working directory with its screenshots and logs, for a look.
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL ($case): $*"
  [ -s "$work/game.out" ] && { echo "--- the game's output:"; cat "$work/game.out"; }
  [ -s "$work/valgrind.log" ] && { echo "--- memcheck:"; tail -n 60 "$work/valgrind.log"; }
  [ -s "$work/xvfb.log" ] && { echo "--- Xvfb:"; cat "$work/xvfb.log"; }
  exit 1
}

mkdir "$work/game"
# (not the .dat files nor the settings.txt a game run from the build folder keeps
# beside the assets)
for f in "$assets"/*; do
  case "$f" in *.dat|*/settings.txt) continue ;; esac
  [ -e "$f" ] && ln -s "$f" "$work/game/$(basename "$f")"
done
export SDL_AUDIODRIVER=dummy
# No session bus here. Left unset, the D-Bus library that SDL asks for one
# forks a child to start one; in the sanitizer build that child can deadlock
# on the sanitizer's allocator lock before it execs, and the game waits on it
# forever inside its window's set-up. An address that refuses at once avoids
# the fork; SDL goes on without the bus, as on any machine that has none.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# A virtual display of the given size; DISPLAY names it afterwards.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  # The display number comes before the server takes clients; wait until it does.
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "Xvfb does not answer"
}

# Starts the game in $work, or the command given (e.g. valgrind with the game).
start_game() {
  if [ $# -eq 0 ]; then set -- "$game"; fi
  for attempt in 1 2 3 4 5; do
    # The game plays for a Japanese player, whose screens and caption the
    # tests compare, whatever the locale of the run: the language follows
    # LC_MESSAGES once LC_ALL is out of the way, the characters stay as they were.
    (cd "$work" && exec env -u LC_ALL LC_CTYPE="${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" LC_MESSAGES=ja_JP.UTF-8 "$@" \
      >"$work/game.out" 2>&1) &
    game_pid=$!
    [ -n "${DISPLAY:-}" ] || return 0
    # Now and then the X library cannot connect to a virtual display that has
    # just answered xdpyinfo, and the game rightly ends with "no display could
    # be reached". That is the test machine, not the game: start it again.
    for _ in $(seq 30); do
      xdotool search --pid "$game_pid" >/dev/null 2>&1 && return 0
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && return 0
    grep -q "no display could be reached" "$work/game.out" 2>/dev/null || return 0
    wait "$game_pid" 2>/dev/null
    echo "($case: the game found no display on attempt $attempt; starting it again)"
    sleep 0.5
  done
}

# Waits for the game to end (ten seconds, or the tenths of a second given); its
# exit status lands in $status.
wait_game() {
  for _ in $(seq "${1:-100}"); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
  wait "$game_pid"
  status=$?
  game_pid=""
}

# The first window of the given class (within thirty seconds, or the tenths
# of a second given: a loaded test machine may take long to start the game),
# or nothing once the game has ended; then what became of the game is told on
# standard error, for the failure that follows.
find_window() {
  for _ in $(seq "${2:-300}"); do
    w=$(xdotool search --classname "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  window_missing_report >&2
}

# Whether the game still runs and, if it does, where each of its threads is;
# and the windows the display holds.
window_missing_report() {
  echo "--- no window of the game's:"
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ($game_pid) still runs"
    command -v gdb >/dev/null && gdb -batch -p "$game_pid" -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' | head -n 80
  else
    echo "the game has ended"
  fi
  xwininfo -root -tree 2>&1 | head -n 30
}
