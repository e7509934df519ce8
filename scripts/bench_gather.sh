#!/usr/bin/env bash
# Benchmark, not a test: the time one trick's gathering takes on the real clock
# under Xvfb (3600 untimed glide passes), and how many passes painted a card.
# Usage: scripts/bench_gather.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gather_bench >/dev/null

runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" ./build/gather_bench "${1:-5}"
