#!/bin/sh
# docs/make-screenshots.sh [BUILD-DIR]
# Makes the README's screenshots: runs every replay script in docs/screenshots/
# against the real game, each in a fresh working directory holding the built
# assets; their `shot` lines write the pictures next to the scripts. The
# screenshot test compares later frames against these pictures while the atlas
# is the one recorded in atlas.cksum, so run this again after a change to the
# art or a deliberate change to the screens.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# Absolute, since the assets are linked into working directories elsewhere.
build=$(cd "${1:-$root/build}" && pwd) || { echo "make-screenshots: no build folder ${1:-$root/build}" >&2; exit 1; }
replay=$build/tesseram-replay
[ -x "$replay" ] || { echo "make-screenshots: build $replay first" >&2; exit 1; }
for script in "$root"/docs/screenshots/*.replay; do
  work=$(mktemp -d)
  mkdir "$work/game"
  # Not the files a game run from the build folder keeps there (settings.txt,
  # the .dat files): every script starts from a first start.
  for f in "$build"/game/*; do
    case $(basename "$f") in settings.txt|*.dat) continue ;; esac
    ln -s "$f" "$work/game/$(basename "$f")"
  done
  if ! "$replay" "$script" --dir "$work"; then
    rm -rf "$work"
    echo "make-screenshots: $script failed" >&2
    exit 1
  fi
  rm -rf "$work"
  echo "made the shots of $(basename "$script")"
done
# The atlas the pictures show: the screenshot test compares only with it.
cksum < "$build/game/bitmap.png" | cut -d' ' -f1 > "$root/docs/screenshots/atlas.cksum"
