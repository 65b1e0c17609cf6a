#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while, two at a
# time, from the seeds of the shipped files; any finding (a crash, a
# sanitizer report, a broken property, a hang) fails the run.
#   bash fuzz/lance.sh [seconds per target] [target...]
# QUOBEL_BUILD_FUZZ names the build folder (build-fuzz), QUOBEL_JOBS the
# build's jobs, QUOBEL_FUZZ_PARALLELE how many targets run at once (2).
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-30}"
shift || true
build="${QUOBEL_BUILD_FUZZ:-build-fuzz}"
jobs="${QUOBEL_JOBS:-$(nproc)}"
parallele="${QUOBEL_FUZZ_PARALLELE:-2}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUOBEL_FUZZ=ON -DQUOBEL_BENCH=OFF ${QUOBEL_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
bash fuzz/graines.sh "$build/graines"

cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  for programme in "$build"/fuzz/fuzz_*; do
    [ -x "$programme" ] && [ -f "$programme" ] && cibles+=("$(basename "$programme" | sed 's/^fuzz_//')")
  done
fi

journaux="$build/journaux"
rm -rf "$journaux"
mkdir -p "$journaux" "$build/trouvailles"

# One target: its growing corpus starts from the seeds; the status goes to a file.
lance() {
  local cible=$1 corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  set +e
  "$build/fuzz/fuzz_$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/trouvailles/$cible-" "$corpus" "$build/graines/$cible" > "$journaux/$cible.txt" 2>&1
  echo $? > "$journaux/$cible.statut"
}

for cible in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallele" ]; do wait -n || true; done
  lance "$cible" &
done
wait

echec=0
for cible in "${cibles[@]}"; do
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journaux/$cible.txt" | tail -n 1)
  if [ "$(cat "$journaux/$cible.statut")" = 0 ]; then
    echo "fuzz_$cible: ${executions:-?} executions in ${secondes} s, no finding"
  else
    echec=1
    echo "fuzz_$cible: FINDING (input kept in $build/trouvailles/)"
    tail -n 60 "$journaux/$cible.txt"
  fi
done
exit $echec
