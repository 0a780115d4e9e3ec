#!/bin/sh
# run_window_test.sh CASE TESSERAM REPLAY ASSET-DIR
# Runs the real game on a virtual X display (Xvfb) in a fresh working directory
# and drives it with real key presses (xdotool); screenshots are compared with
# what the replay program draws for the same input. CASE is one of:
#   window      the title in a 640 by 480 window (the largest whole multiple
#               that fits 1024x768), resizable, its caption in both title
#               properties under a UTF-8 locale, a key press, Escape, exit 0
#   fullscreen  full screen: the picture filling the height of 1600x1000, in
#               the middle
#   resize      on a 1920x1200 screen the first window is 1280 by 960; the
#               window manager makes it 1600 by 1000: the picture fills its
#               height, centred; F11 makes it full screen and back;
#               the next start opens at the size the window had
#   close-box   the window manager closes the window (the close box): exit 0
#   no-atlas    without game/bitmap.png: the failure box naming the file, closed
#               with Enter; the same in English on standard error; exit 1
#   box-escape  the failure box closes with Escape too; exit 1
#   box-sigterm SIGTERM ends a game showing its failure box at once, box and
#               all (no helper process of the box lives on); exit 1
#   sigterm     SIGTERM ends a running game at once, by that signal
#   no-display  no display at all, or one named but not there: the failure on
#               standard error, exit 1
#   elsewhere   started from a folder without game/: the assets beside the
#               program; the display mode goes to $XDG_CONFIG_HOME; exit 0
set -u
case=$1
game=$2
replay=$3
assets=$4

. "$(dirname "$0")/x_session.sh"

# The first top-level window with the given name, within ten seconds (or the
# tenths of a second given).
find_named_window() {
  for _ in $(seq "${2:-100}"); do
    w=$(xwininfo -root -tree | grep -F "\"$1\":" | awk '{print $1}' | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.1
  done
}

# Real key presses through the X test extension, to the focused window; held
# long enough for the game to sample the key in a frame.
press() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

# How many pixels of two pictures differ by more than a rounding of blending.
differing() {
  compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# The replay's pictures of the same start and key press.
expected_pictures() {
  cat >"$work/expected.replay" <<'EOF'
frames 60
shot expected-a.png
keys z
frames 10
keys
frames 60
shot expected-b.png
EOF
  mkdir -p "$work/replay-dir/game"
  for f in "$assets"/*; do
    case "$f" in *.dat|*/settings.txt) continue ;; esac
    ln -s "$f" "$work/replay-dir/game/"
  done
  "$replay" "$work/expected.replay" --dir "$work/replay-dir" >/dev/null || fail "the replay failed"
}

case "$case" in
  window)
    # The player's locale, UTF-8 (xprop shows the title in it too).
    export LC_ALL=C.UTF-8
    start_display 1024x768x24
    expected_pictures
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    # The window: its caption, 640 by 480 of client area centred on the screen.
    xprop -id "$window" _NET_WM_NAME | grep -q '"テッセラム"' || fail "caption: $(xprop -id "$window" _NET_WM_NAME)"
    xprop -id "$window" WM_NAME | grep -q '"テッセラム"' || fail "legacy caption: $(xprop -id "$window" WM_NAME)"
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *-geometry //p')
    [ "$geometry" = "640x480+192+144" ] || fail "geometry $geometry"
    xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 640 by 480' && fail "the window is not resizable"
    if [ -e "$assets/icon.png" ]; then
      xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "no icon"
    fi
    xdotool windowfocus --sync "$window"
    sleep 1
    import -window "$window" "$work/a.png"
    press z
    sleep 1
    import -window "$window" "$work/b.png"
    # What the window shows is what the replay draws, before and after the key.
    [ "$(differing "$work/a.png" "$work/expected-a.png")" -lt 50 ] || fail "title differs from the replay's"
    [ "$(differing "$work/b.png" "$work/expected-b.png")" -lt 50 ] || fail "title after the key differs from the replay's"
    # The key changed the title where the replay says it does.
    if [ "$(differing "$work/expected-a.png" "$work/expected-b.png")" -gt 0 ]; then
      [ "$(differing "$work/a.png" "$work/b.png")" -gt 0 ] || fail "the key press changed nothing"
    fi
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
  fullscreen)
    start_display 1600x1000x24
    # Full screen needs a window manager that grants it.
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 1
    expected_pictures
    printf '\001' >"$work/game/window.dat"
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    xdotool windowfocus --sync "$window"
    sleep 1
    import -window root "$work/screen.png"
    # The picture fills the screen's height: 1333 by 1000 in the middle, black
    # bars left and right; each screen pixel shows the picture pixel under
    # its centre, which is what sampling it back takes.
    convert "$work/screen.png" -crop 1333x1000+133+0 +repage -sample 640x480! "$work/a.png"
    [ "$(differing "$work/a.png" "$work/expected-a.png")" -lt 50 ] || fail "full screen picture differs"
    corner=$(convert "$work/screen.png" -crop 1x1+5+5 -format '%[hex:p]' info:)
    [ "$corner" = "000000" ] || fail "bar colour $corner"
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
  resize)
    # A screen larger than the window, so its frame fits on it too.
    start_display 1920x1200x24
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 1
    expected_pictures
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    sleep 1
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')
    [ "$geometry" = "1280x960" ] || fail "the first start opened at $geometry"
    xdotool windowfocus --sync "$window"
    xdotool windowsize --sync "$window" 1600 1000
    sleep 1
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')
    [ "$geometry" = "1600x1000" ] || fail "the window manager made it $geometry"
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -crop 1333x1000+133+0 +repage -sample 640x480! "$work/a.png"
    [ "$(differing "$work/a.png" "$work/expected-a.png")" -lt 50 ] || fail "resized picture differs"
    corner=$(convert "$work/window.png" -crop 1x1+5+5 -format '%[hex:p]' info:)
    [ "$corner" = "000000" ] || fail "bar colour $corner"
    # F11: full screen at once, and back.
    xdotool key F11
    sleep 1
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "F11 made no full screen"
    xdotool key F11
    sleep 1
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN && fail "F11 again left full screen on"
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    # The next start opens as the window was left.
    grep -q '^window = 1600x1000+' "$work/game/settings.txt" || fail "settings.txt: $(cat "$work/game/settings.txt")"
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window the second time"
    sleep 1
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')
    [ "$geometry" = "1600x1000" ] || fail "the second start opened at $geometry"
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status the second time"
    ;;
  close-box)
    # The window manager's close (what the close box does): the game ends with 0.
    start_display 1024x768x24
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 1
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    xdotool windowfocus --sync "$window"
    sleep 1
    xdotool key alt+F4
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
  no-atlas|box-escape|box-sigterm)
    start_display 1024x768x24
    rm "$work/game/bitmap.png"
    # A copy of the program, so no game/ beside it has the atlas either.
    mkdir "$work/bin"
    cp "$game" "$work/bin/tesseram"
    start_game "$work/bin/tesseram"
    # Up to 30 s: a sanitizer build beside other tests is slow to get there.
    box=$(find_named_window 初期化失敗 300)
    [ -n "$box" ] || fail "no message box"
    # Standard error says in English what failed and where the game looked.
    grep -q "missing or unreadable: $work/game/bitmap.png" "$work/game.out" || fail "no file named on stderr"
    grep -q "folders searched: $work/game/, $work/bin/game/, $work/bin/../share/tesseram/game/" "$work/game.out" ||
      fail "no folders on stderr"
    case "$case" in
      no-atlas)
        xdotool windowfocus --sync "$box"
        xdotool key Return
        ;;
      box-escape)
        xdotool windowfocus --sync "$box"
        xdotool key Escape
        ;;
      box-sigterm)
        # The box may be shown by a helper process of the game's: it must end
        # with the game, not live on showing the box.
        helpers=$(pgrep -P "$game_pid" | tr '\n' ' ')
        kill -TERM "$game_pid"
        ;;
    esac
    wait_game 20
    [ "$status" = 1 ] || fail "exit status $status"
    for helper in ${helpers:-}; do
      for _ in $(seq 20); do
        kill -0 "$helper" 2>/dev/null || break
        sleep 0.1
      done
      if kill -0 "$helper" 2>/dev/null; then
        kill -KILL "$helper" 2>/dev/null
        fail "the box's helper process $helper outlived the game"
      fi
    done
    [ -z "$(find_named_window 初期化失敗 10)" ] || fail "the failure box outlived the game"
    ;;
  sigterm)
    start_display 1024x768x24
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    sleep 1
    kill -TERM "$game_pid"
    wait_game 20
    [ "$status" = 143 ] || fail "exit status $status, not ended by SIGTERM"
    ;;
  no-display)
    unset DISPLAY WAYLAND_DISPLAY
    start_game
    wait_game
    [ "$status" = 1 ] || fail "exit status $status"
    grep -q 'could not open its window' "$work/game.out" || fail "output: $(cat "$work/game.out")"
    grep -q 'no display could be reached' "$work/game.out" || fail "output: $(cat "$work/game.out")"
    # A display named but not there: the same, without a crash on the way out.
    DISPLAY=:7391
    export DISPLAY
    (cd "$work" && exec "$game" >"$work/game.out" 2>&1)
    status=$?
    [ "$status" = 1 ] || fail "unreachable display: exit status $status"
    grep -q 'no display could be reached' "$work/game.out" || fail "output: $(cat "$work/game.out")"
    ;;
  elsewhere)
    # The build folder's tesseram with its game/ beside it, started from a
    # folder of the player's; what it writes goes to the XDG folders.
    start_display 1024x768x24
    mkdir "$work/elsewhere"
    start_game sh -c 'cd "$1" && exec env XDG_CONFIG_HOME="$2" XDG_DATA_HOME="$3" "$4"' \
      sh "$work/elsewhere" "$work/config" "$work/data" "$game"
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    xdotool windowfocus --sync "$window"
    sleep 1
    # The display-mode item (fourth on the title menu), chosen.
    for _ in 1 2 3; do press z; sleep 0.2; done
    press j
    sleep 0.5
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    [ "$(od -An -tx1 "$work/config/tesseram/window.dat" | tr -d ' ')" = 01 ] || fail "no window.dat in XDG_CONFIG_HOME"
    [ -z "$(ls -A "$work/elsewhere")" ] || fail "wrote into the working directory: $(ls -A "$work/elsewhere")"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
