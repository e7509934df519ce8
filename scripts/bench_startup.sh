#!/usr/bin/env bash
# Benchmark, not a test: the time from start to the first shown window, and the
# CPU the game uses while the match loop waits for the user.
# Usage: scripts/bench_startup.sh [runs]   (needs xwininfo from x11-utils)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
command -v xwininfo >/dev/null || { echo "xwininfo (package x11-utils) is needed" >&2; exit 1; }
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target borlanda >/dev/null
runs=${1:-5}

runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$runs" <<'INNER'
set -euo pipefail
runs=$1
clk=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
for i in $(seq 1 "$runs"); do
  start=$(now_ms)
  ./build/borlanda &
  pid=$!
  # Read whole before matching: grep -q would stop early and fail the pipe.
  until [[ "$(xwininfo -name "Quorvane - Borlanda" 2>/dev/null)" == *IsViewable* ]]; do sleep 0.005; done
  shown=$(now_ms)
  echo "run $i: window shown after $((shown - start)) ms"
  if [ "$i" -eq "$runs" ]; then
    # The title pause lasts two units (3 s at Middle); then the loop waits for the user.
    sleep 5
    read -r -a a < "/proc/$pid/stat"; t0=$((a[13] + a[14])); s0=$(now_ms)
    sleep 10
    read -r -a b < "/proc/$pid/stat"; t1=$((b[13] + b[14])); s1=$(now_ms)
    awk -v t="$((t1 - t0))" -v c="$clk" -v ms="$((s1 - s0))" \
      'BEGIN { printf "CPU while waiting for the user: %.2f %% of a core over %.1f s\n", 100 * t / c / (ms / 1000), ms / 1000 }'
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
INNER
