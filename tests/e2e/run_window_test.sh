#!/bin/sh
# run_window_test.sh CASE TESSERAM REPLAY ASSET-DIR
# Runs the real game on a virtual X display (Xvfb) in a fresh working directory
# and drives it with real key presses (xdotool); screenshots are compared with
# what the replay program draws for the same input. CASE is one of:
#   window      the title in a 640 by 480 window, a key press, Escape, exit 0
#   fullscreen  full screen: the picture scaled by 2 in the middle of 1600x1000
#   close-box   the window manager closes the window (the close box): exit 0
#   no-atlas    without game/bitmap.png: the failure box, then exit 0
#   no-display  no display at all: the failure message on standard error, exit 0
set -u
case=$1
game=$2
replay=$3
assets=$4

. "$(dirname "$0")/x_session.sh"

# The first top-level window with the given name, within ten seconds.
find_named_window() {
  for _ in $(seq 100); do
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
  for f in "$assets"/*; do ln -s "$f" "$work/replay-dir/game/"; done
  "$replay" "$work/expected.replay" --dir "$work/replay-dir" >/dev/null || fail "the replay failed"
}

case "$case" in
  window)
    start_display 1024x768x24
    expected_pictures
    start_game
    window=$(find_window tesseram)
    [ -n "$window" ] || fail "no game window"
    # The window: its caption, 640 by 480 of client area centred on the screen.
    xprop -id "$window" _NET_WM_NAME | grep -q '"テッセラム"' || fail "caption: $(xprop -id "$window" _NET_WM_NAME)"
    geometry=$(xwininfo -id "$window" | sed -n 's/^ *-geometry //p')
    [ "$geometry" = "640x480+192+144" ] || fail "geometry $geometry"
    xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 640 by 480' || fail "the window is resizable"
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
    # Scale 2 is the largest whole factor for 1600 by 1000: 1280 by 960 in the
    # middle, black bars around it, every pixel doubled.
    convert "$work/screen.png" -crop 1280x960+160+20 +repage -sample 50% "$work/a.png"
    [ "$(differing "$work/a.png" "$work/expected-a.png")" -lt 50 ] || fail "full screen picture differs"
    corner=$(convert "$work/screen.png" -crop 1x1+5+5 -format '%[hex:p]' info:)
    [ "$corner" = "000000" ] || fail "bar colour $corner"
    xdotool key Escape
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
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
  no-atlas)
    start_display 1024x768x24
    rm "$work/game/bitmap.png"
    start_game
    box=$(find_named_window 初期化失敗)
    [ -n "$box" ] || fail "no message box"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
  no-display)
    unset DISPLAY WAYLAND_DISPLAY
    start_game
    wait_game
    [ "$status" = 0 ] || fail "exit status $status"
    grep -q 'アプリケーションの初期化を失敗しました' "$work/game.out" || fail "output: $(cat "$work/game.out")"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
