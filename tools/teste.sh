#!/usr/bin/env bash
# Builds QUOBEL and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUOBEL_BUILD:-build}"
jobs="${QUOBEL_JOBS:-$(nproc)}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUOBEL_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
