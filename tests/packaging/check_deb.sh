#!/bin/sh
# check_deb.sh BUILD-DIR
# Makes the .deb with cpack in a temporary folder and checks it: the computed
# library dependencies and the named run-time ones are in its Depends line, and
# it holds the program, the assets and the desktop files under /usr.
set -u
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL (deb): $*"
  exit 1
}

(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/tesseram_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no tesseram_*.deb in $(ls "$out")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# dpkg-shlibdeps found the libraries the program links; the font and the
# soundfont, opened at run time, are named.
for want in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libfluidsynth3 libfontconfig1 libc6 libstdc++6 \
    "fonts-noto-cjk | fonts-ipafont-gothic" timgm6mb-soundfont; do
  echo "$depends" | grep -qF "$want" || fail "Depends lacks $want"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

dpkg-deb -c "$deb" | awk '{print $6}' >"$out/files"
for f in ./usr/bin/tesseram ./usr/share/tesseram/game/bitmap.png ./usr/share/tesseram/game/music0.mid \
    ./usr/share/tesseram/game/wave09.wav ./usr/share/icons/hicolor/64x64/apps/tesseram.png \
    ./usr/share/icons/hicolor/256x256/apps/tesseram.png ./usr/share/man/man6/tesseram.6.gz \
    ./usr/share/mime/packages/org.tesseram.Tesseram.xml; do
  grep -qx "$f" "$out/files" || fail "the package lacks $f"
done
grep -q '^\./usr/share/applications/.*\.desktop$' "$out/files" || fail "the package lacks the desktop entry"
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$out/files" || fail "the package lacks the metainfo file"
echo "ok (deb): $(basename "$deb"), $(stat -c %s "$deb") bytes"
