#!/bin/sh
# test_user_file.sh SOLVER: writes a 62-byte user puzzle file (a 5 by 5 heart
# titled ねこ with setter icon 3) and checks that the solver reads it from the
# file layout, solves it by line logic (its verdict line agreeing) and prints
# the heart; short files read as the game reads them.
set -eu
solver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Size class, ten title codes, setter icon, then the cells 8 to a byte (cell i is
# column i mod 20 of row i div 20, bit i mod 8 of byte 12 + i div 8).
bytes="00  18 09 16 16 16 16 16 16 16 16  03  0a 00 f0 01 00 1f 00 e0 00 00 04"
count=0
for h in $bytes; do
  printf "\\$(printf '%03o' "0x$h")" >> "$work/1.logic"
  count=$((count + 1))
done
while [ "$count" -lt 62 ]; do
  printf '\000' >> "$work/1.logic"
  count=$((count + 1))
done
output=$("$solver" "$work/1.logic")
printf '%s\n' "$output"
printf '%s\n' "$output" | grep -q "title codes: 24 9 22 22 22 22 22 22 22 22"
printf '%s\n' "$output" | grep -q "setter icon: 3"
printf '%s\n' "$output" | grep -q "line logic: solves it"
printf '%s\n' "$output" | grep -q "^verdict: line-solvable"
expected=$(printf '  .#.#.\n  #####\n  #####\n  .###.\n  ..#..')
[ "$(printf '%s\n' "$output" | tail -n 5)" = "$expected" ]
# A file cut short reads as the game plays it: the missing bytes are 0, so the
# heart (all in the first 40 bytes) is still there, with a note on the length.
head -c 40 "$work/1.logic" > "$work/2.logic"
output=$("$solver" "$work/2.logic")
printf '%s\n' "$output" | grep -q "the file has 40 of 62 bytes"
[ "$(printf '%s\n' "$output" | tail -n 5)" = "$expected" ]
# A 1-byte file of size class 2 is the empty 15 by 15 puzzle the game shows.
printf '\002' > "$work/3.logic"
"$solver" "$work/3.logic" | grep -q "15 by 15"
# A directory is no puzzle file: status 2.
mkdir "$work/4.logic"
status=0
"$solver" "$work/4.logic" 2>/dev/null || status=$?
[ "$status" -eq 2 ]
