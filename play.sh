#!/bin/sh
# Installs what the game needs, builds it and starts it.
set -eu
cd "$(dirname "$0")"
tools/setup/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tesseram
cd build && exec ./tesseram
