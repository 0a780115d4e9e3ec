#!/bin/sh
# run_two_runs.sh REPLAY-PROGRAM FIRST SECOND ASSET-DIR [KEPT-FILE]
# Runs two replay scripts one after the other in the same fresh working
# directory, as two runs of the game: what the first keeps (KEPT-FILE in game/,
# progress.dat unless given), the second finds.
set -u
program=$1
first=$2
second=$3
assets=$4
kept=${5:-progress.dat}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
for f in "$assets"/*; do
  case "$f" in *.dat) continue ;; esac
  ln -s "$f" "$work/game/$(basename "$f")"
done
cp "$first" "$work/first.replay"
cp "$second" "$work/second.replay"
"$program" "$work/first.replay" --dir "$work" || { echo "the first run failed"; exit 1; }
[ -f "$work/game/$kept" ] || { echo "the first run kept no $kept"; exit 1; }
"$program" "$work/second.replay" --dir "$work" || { echo "the second run failed"; exit 1; }
echo "ok"
