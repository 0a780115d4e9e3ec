#!/bin/sh
# Installs what the game needs, builds it and starts it. A second run installs
# nothing and configures nothing: it only brings the game up to date.
set -eu
cd "$(dirname "$0")"
tools/setup/install-packages.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tesseram
cd build && exec ./tesseram
