#!/bin/sh
# Installs the Debian packages the game and its asset tools need to build and
# run (./play.sh), and with --tests also what the tests need (./run-tests.sh),
# through sudo when not run as root. Does nothing when they are all present.
set -eu
packages="build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev liblz4-dev zlib1g-dev
  fonts-noto-cjk fonts-ipafont-gothic
  libfluidsynth-dev timgm6mb-soundfont
  libcairo2-dev libpango1.0-dev
  gettext appstream"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages googletest libgtest-dev libbenchmark-dev clang xvfb xdotool x11-apps x11-utils imagemagick valgrind openbox
    desktop-file-utils appstream dpkg-dev man-db shared-mime-info gdb"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
