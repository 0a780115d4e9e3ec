#!/bin/sh
# Installs what the tests need, builds everything (warnings are errors) and runs
# every test.
# With --sanitize the build and the tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/.
set -eu
cd "$(dirname "$0")"
tools/setup/install-packages.sh --tests
dir=build
options="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERAM_WERROR=ON -DTESSERAM_TESTS=ON"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options="-DCMAKE_BUILD_TYPE=Debug -DTESSERAM_SANITIZE=ON -DTESSERAM_WERROR=ON -DTESSERAM_TESTS=ON"
fi
cmake -S . -B "$dir" $options
cmake --build "$dir" -j "$(nproc)"
export SDL_AUDIODRIVER=dummy
cd "$dir" && ctest --output-on-failure -j "$(nproc)"
