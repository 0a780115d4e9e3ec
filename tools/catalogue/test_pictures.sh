#!/bin/sh
# test_pictures.sh TOOL: draws the built-in pictures into a fresh folder and
# checks that it holds exactly 01.png to 40.png and nothing that tells what they
# show, that the key names every slot once, and that bad arguments give status 2.
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/blind"
"$tool" "$work/blind" "$work/key.txt"
[ "$(ls "$work/blind" | wc -l)" -eq 40 ]
for i in $(seq -w 1 40); do
  [ "$(head -c 8 "$work/blind/$i.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
done
# Every category and slot once, under a number that is not its slot order.
[ "$(grep -c '^[0-9][0-9]  category' "$work/key.txt")" -eq 40 ]
[ "$(sed -n 's/^[0-9][0-9]  category \([01]\)  slot *\([0-9]*\) .*/\1 \2/p' "$work/key.txt" | sort -u | wc -l)" -eq 40 ]
! grep -q '^01  category 0  slot  0 ' "$work/key.txt"
# The same seed gives the same order; another seed another one.
"$tool" "$work/blind" "$work/key2.txt" >/dev/null
cmp -s "$work/key.txt" "$work/key2.txt"
"$tool" "$work/blind" "$work/key3.txt" 7 >/dev/null
! cmp -s "$work/key2.txt" "$work/key3.txt"
expect_refused() {
  status=0
  "$tool" "$@" 2>/dev/null >/dev/null || status=$?
  [ "$status" -eq 2 ] || { echo "status $status for: $*" >&2; exit 1; }
}
expect_refused "$work/blind"
expect_refused "$work/blind" "$work/key.txt" -3
expect_refused "$work/blind" "$work/key.txt" 12x
expect_refused "$work/missing-folder" "$work/key.txt"
expect_refused "$work/blind" "$work/missing-folder/key.txt"
echo "pictures: 40 drawn, key complete, bad arguments refused"
