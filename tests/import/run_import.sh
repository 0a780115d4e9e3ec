#!/bin/sh
# run_import.sh GAME SAMPLES: the game's puzzle commands without a window, in a
# fresh data folder. An import prints a line a puzzle and exits 1 when one was
# refused; a second import finds the good one already there; a user puzzle
# exported to .non and imported comes back with its title.
set -u
game=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
# Away from a working directory's game/, whose layout keeps the files beside it.
cd "$work" || exit 1
fail() {
  echo "FAIL (import): $*"
  exit 1
}

printf 'width 2\nheight 2\nrows\n2\n0\ncolumns\n1\n' >"$work/bad.non"
status=0
output=$("$game" --import "$samples/heart.non" "$work/bad.non") || status=$?
printf '%s\n' "$output"
[ "$status" -eq 1 ] || fail "exit status $status with a refused file, expected 1"
printf '%s\n' "$output" | grep -qx "imported: $samples/heart.non: \"Heart & ♥\", 5 by 4, line-solvable" ||
  fail "no imported line"
printf '%s\n' "$output" | grep -qx "refused: $work/bad.non: line 6: too few clue lines (1 column clues for 2 columns)" ||
  fail "no refused line"
[ "$(ls "$XDG_DATA_HOME/tesseram/imported" | wc -l)" -eq 1 ] || fail "not one kept file"

output=$("$game" --import "$samples") || fail "a second import of the samples' folder failed: $output"
printf '%s\n' "$output" | grep -q "^already there: $samples/heart.non" || fail "not already there: $output"

# User puzzle 3: a 5 by 5 square titled "A1" (glyph codes 192, 179), a row of
# five filled cells on top.
mkdir -p "$XDG_DATA_HOME/tesseram/edit"
{ printf '\000\300\263\026\026\026\026\026\026\026\026\000\037'; head -c 49 /dev/zero; } \
  >"$XDG_DATA_HOME/tesseram/edit/3.logic"
"$game" --export 3 "$work/three.non" || fail "export failed"
grep -qx 'title "A1"' "$work/three.non" || fail "no title in $(cat "$work/three.non")"
output=$("$game" --import "$work/three.non") || fail "the exported puzzle was refused: $output"
printf '%s\n' "$output" | grep -qx "imported: $work/three.non: \"A1\", 5 by 5, line-solvable" || fail "$output"
status=0
"$game" --export 21 "$work/x.non" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "slot 21: exit status $status, expected 2"
echo "ok (import)"
