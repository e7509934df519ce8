#!/usr/bin/env bash
# Benchmark, not a test: the gathering of a trick as a player sees it, on the
# real clock under Xvfb: the length of each glide (goal 250 ms, within 15 %),
# the trick's total, the distinct places painted per glide, and the CPU of a
# whole hand. Given an earlier revision, it builds that one's game in a
# temporary folder and measures its hand the same way, for comparison.
# Usage: scripts/bench_gather.sh [tricks] [earlier-revision]
#   HAND_RUNS (default 3): hands measured per build; HAND_RATE (default 0):
#   the play rate of the hands, 1 to 3, or 0 for every pause cut to a tick;
#   JOBS (default: every core): parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
tricks=${1:-5}
earlier=${2:-}
hand_runs=${HAND_RUNS:-3}
hand_rate=${HAND_RATE:-0}
jobs=${JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target gather_bench hand_bench >/dev/null

old_build=""
if [ -n "$earlier" ]; then
  old_src=$(mktemp -d)
  trap 'rm -rf "$old_src"' EXIT
  git archive "$earlier" | tar -x -C "$old_src"
  # The earlier game with this hand benchmark.
  cp bench/hand_bench.cpp "$old_src/bench/"
  grep -q hand_bench "$old_src/CMakeLists.txt" || cat >>"$old_src/CMakeLists.txt" <<'EOF'
add_executable(hand_bench EXCLUDE_FROM_ALL bench/hand_bench.cpp)
target_link_libraries(hand_bench PRIVATE borlanda_table Qt6::Test)
EOF
  cmake -S "$old_src" -B "$old_src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$old_src/build" -j"$jobs" --target hand_bench >/dev/null
  old_build="$old_src/build"
fi

runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy
run() { xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"; }

echo "== one trick's gathering, $tricks times"
run ./build/gather_bench "$tricks"

echo "== CPU of a whole hand, $hand_runs hands a build, taken in turns"
labels=("this build"); programs=(./build/hand_bench)
if [ -n "$old_build" ]; then labels+=("$earlier"); programs+=("$old_build/hand_bench"); fi
declare -A cpu main
for r in $(seq 1 "$hand_runs"); do
  for i in "${!programs[@]}"; do
    line=$(run "${programs[$i]}" "$hand_rate")
    echo "${labels[$i]}: $line"
    cpu[$i]+="$(sed -E 's/.*CPU ([0-9.]+) s.*/\1/' <<<"$line") "
    main[$i]+="$(sed -E 's/.*main thread ([0-9.]+) s.*/\1/' <<<"$line") "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for i in "${!programs[@]}"; do
  echo "${labels[$i]}: median CPU of a hand $(median <<<"${cpu[$i]}") s (user+sys)," \
    "main thread $(median <<<"${main[$i]}") s"
done
