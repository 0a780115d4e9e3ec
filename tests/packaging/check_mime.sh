#!/bin/sh
# check_mime.sh UPDATE-MIME-DATABASE TYPES-XML DESKTOP-ENTRY
# Builds a shared MIME database from the game's types alone: it must take the
# file, map *.non and *.nonpack to their types, and the desktop entry must
# name every type the file declares.
set -u
update=$1
types=$2
desktop=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL (mime): $*"
  exit 1
}
mkdir -p "$out/mime/packages"
cp "$types" "$out/mime/packages/"
"$update" "$out/mime" >"$out/log" 2>&1 || { cat "$out/log"; fail "update-mime-database refused the types"; }
grep -q '^application/x-nonogram:\*\.non$' "$out/mime/globs" || fail "*.non is not application/x-nonogram"
grep -q '^application/x-nonogram-pack:\*\.nonpack$' "$out/mime/globs" || fail "*.nonpack is not application/x-nonogram-pack"
for type in $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$types"); do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not open $type"
done
echo "ok (mime)"
