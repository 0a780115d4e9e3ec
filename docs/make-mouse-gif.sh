#!/bin/sh
# docs/make-mouse-gif.sh [BUILD-DIR]
# Makes docs/screenshots/mouse_play.gif, the README's animated picture of mouse
# play: runs docs/animation/mouse_play.replay against the real game, draws
# the system pointer (which the game's own frames do not contain) onto each
# shot where the script put the mouse, and joins the shots with ImageMagick.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
replay=$build/tesseram-replay
[ -x "$replay" ] || { echo "make-mouse-gif: build $replay first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
for f in "$build"/game/*; do
  case "$f" in *.dat) continue ;; esac
  ln -s "$f" "$work/game/$(basename "$f")"
done
cp "$root/docs/animation/mouse_play.replay" "$work/mouse_play.replay"
"$replay" "$work/mouse_play.replay" --dir "$work" >/dev/null
# Each shot with the pointer where the last mouse line before it put it: the
# usual arrow, white with a dark edge, its tip on the mouse's pixel.
awk '/^mouse [0-9]/ { x = $2; y = $3 } /^shot / { print $2, x, y }' "$work/mouse_play.replay" |
  while read -r shot x y; do
    convert "$work/$shot" -fill white -stroke '#302840' -strokewidth 1 \
      -draw "polygon $x,$y $x,$((y + 17)) $((x + 4)),$((y + 13)) $((x + 7)),$((y + 19)) $((x + 9)),$((y + 18)) $((x + 6)),$((y + 12)) $((x + 12)),$((y + 12))" \
      -resize 75% "$work/p_$shot"
  done
convert -delay 8 -loop 0 "$work"/p_mouse_*.png +dither -layers Optimize "$root/docs/screenshots/mouse_play.gif"
echo "made docs/screenshots/mouse_play.gif"
