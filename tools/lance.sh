#!/usr/bin/env bash
# Builds QUOBEL and starts it on a private copy of the shipped data folder,
# so a run never writes into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installe-dependances.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOBEL_BENCH=OFF
cmake --build build -j "$(nproc)" --target quobel
copie="${QUOBEL_DONNEES:-$HOME/.local/share/quobel/donnees}"
if [ ! -d "$copie" ]; then
  mkdir -p "$copie"
  cp -r donnees/. "$copie/"
fi
programme="$PWD/build/quobel"
cd "$copie"
exec "$programme"
