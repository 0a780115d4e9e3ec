#!/bin/sh
# run_replay.sh REPLAY-PROGRAM SCRIPT ASSET-DIR
# Runs one replay script in a fresh working directory whose game/ folder holds
# links to the built assets; the script is copied there first, so the pictures
# its shot commands write land in that directory too, and so are the .non
# puzzle files beside it. A script may declare the exit status it expects
# ("# expect-exit: N") and text its output must contain ("# expect-output: TEXT").
set -u
program=$1
script=$2
assets=$3
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game"
# (not the .dat files nor the settings.txt a game run from the build folder keeps
# beside the assets)
for f in "$assets"/*; do
  case "$f" in *.dat|*/settings.txt) continue ;; esac
  [ -e "$f" ] && ln -s "$f" "$work/game/$(basename "$f")"
done
want=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n 1)
[ -n "$want" ] || want=0
cp "$script" "$work/script.replay"
# Puzzle files beside the script go with it, for its import command.
for f in "$(dirname "$script")"/*.non; do
  [ -e "$f" ] && cp "$f" "$work/"
done
output=$("$program" "$work/script.replay" --dir "$work" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" != "$want" ]; then
  echo "run_replay: exit status $status, expected $want"
  exit 1
fi
sed -n 's/^# expect-output: *//p' "$script" | while IFS= read -r text; do
  if ! printf '%s\n' "$output" | grep -qF -- "$text"; then
    echo "run_replay: output lacks: $text"
    exit 1
  fi
done
