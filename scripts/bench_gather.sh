#!/usr/bin/env bash
# Benchmark, not a test: the gathering of a trick as a player sees it, on the
# real clock under Xvfb: the length of each glide (goal 250 ms, within 15 %),
# the trick's total, the distinct places painted per glide. Then whole hands
# with their card sounds: the CPU of the process and of its main thread, the
# main thread's and the mixer thread's wake-ups a second and the mixer's CPU,
# and the delay from asking for a card sound to the mixing of its first frame
# with the device awake, asleep (closed for silence) and caught closing.
# Given an earlier revision, it builds that one's game in a temporary folder
# and measures its hands the same way, in turns with this build's.
# Usage: scripts/bench_gather.sh [tricks] [earlier-revision]
#   HAND_RUNS (default 3): hands measured per build; HAND_RATE (default 0):
#   the play rate of the hands, 1 to 3, or 0 for every pause cut to a tick;
#   AUDIO_DRIVER (default dummy): SDL's driver, dummy or disk (which writes
#   the sound to a file in a temporary folder); JOBS (default: every core):
#   parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
tricks=${1:-5}
earlier=${2:-}
hand_runs=${HAND_RUNS:-3}
hand_rate=${HAND_RATE:-0}
jobs=${JOBS:-$(nproc)}

# The recording (borlanda_data) sounds the hands' cards.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target gather_bench hand_bench borlanda_data >/dev/null

runtime=$(mktemp -d); chmod 700 "$runtime"
old_src=""
trap 'rm -rf "$runtime" ${old_src:+"$old_src"}' EXIT
old_build=""
if [ -n "$earlier" ]; then
  old_src=$(mktemp -d)
  git archive "$earlier" | tar -x -C "$old_src"
  # The earlier game with this hand benchmark.
  cp bench/hand_bench.cpp "$old_src/bench/"
  grep -q hand_bench "$old_src/CMakeLists.txt" || cat >>"$old_src/CMakeLists.txt" <<'EOF'
add_executable(hand_bench EXCLUDE_FROM_ALL bench/hand_bench.cpp)
target_link_libraries(hand_bench PRIVATE borlanda_table Qt6::Test)
EOF
  cmake -S "$old_src" -B "$old_src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$old_src/build" -j"$jobs" --target hand_bench borlanda_data >/dev/null
  old_build="$old_src/build"
fi

export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=${AUDIO_DRIVER:-dummy}
export SDL_DISKAUDIOFILE="$runtime/sound.raw"
run() { xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"; }

echo "== one trick's gathering, $tricks times"
run ./build/gather_bench "$tricks"

echo "== whole hands, $hand_runs a build, taken in turns (SDL audio driver $SDL_AUDIODRIVER)"
labels=("this build"); programs=(./build/hand_bench)
if [ -n "$old_build" ]; then labels+=("$earlier"); programs+=("$old_build/hand_bench"); fi
# Each figure: a name, and the pattern whose first group is its value.
names=("CPU of the process, s" "main thread CPU, s" "main thread wake-ups/s"
  "audio thread CPU, s" "audio thread wake-ups/s" "first frame awake, median ms"
  "first frame awake, max ms" "first frame asleep, median ms" "first frame asleep, max ms"
  "first frame while closing, median ms" "first frame while closing, max ms")
patterns=('CPU ([0-9.]+) s' 'main thread ([0-9.]+) s' 'main thread [0-9.]+ s \(([0-9.]+) wake'
  'audio thread ([0-9.]+) s' 'CPU, ([0-9.]+) wake-ups/s \(' 'awake median ([0-9.]+)'
  'awake median [0-9.]+ ms \(max ([0-9.]+)' 'asleep median ([0-9.]+)'
  'asleep median [0-9.]+ ms \(max ([0-9.]+)' 'closing median ([0-9.]+)'
  'closing median [0-9.]+ ms \(max ([0-9.]+)')
declare -A values
for r in $(seq 1 "$hand_runs"); do
  for i in "${!programs[@]}"; do
    line=$(run "${programs[$i]}" "$hand_rate")
    echo "${labels[$i]}: $line"
    for f in "${!names[@]}"; do
      v=$(sed -nE "s#.*${patterns[$f]}.*#\1#p" <<<"$line")
      values[$i,$f]+="${v:-} "
    done
  done
done
summary() {
  tr ' ' '\n' | grep . | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) printf "%s (%s to %s)", v[int((NR + 1) / 2)], v[1], v[NR]; else printf "-" }'
}
echo "== median (min to max) over $hand_runs hands"
printf '%-38s' ""
for i in "${!programs[@]}"; do printf ' | %-26s' "${labels[$i]}"; done
echo
for f in "${!names[@]}"; do
  printf '%-38s' "${names[$f]}"
  for i in "${!programs[@]}"; do printf ' | %-26s' "$(summary <<<"${values[$i,$f]}")"; done
  echo
done
