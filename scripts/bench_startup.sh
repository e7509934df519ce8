#!/usr/bin/env bash
# Benchmark, not a test: the time from start to the end of the first paint of
# the window and the CPU used by then, beside a bare Qt window of the same
# size that paints one filled rectangle (bench/bare_window.cpp), the two run
# in turn, ten runs each, with the ratio of their medians; then the CPU and
# the wake-ups of the whole process and of each thread while the game waits for the user at four waits
# (the dealer draw, the user's turn, the signal wait, the score sheet), ten
# seconds each, and how long a card sound waits for the audio device, which
# sleeps while nothing sounds. The game is driven by bench/startup_bench.cpp,
# which starts it as app/main.cpp does and plays along through real clicks.
# Usage: scripts/bench_startup.sh [runs] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j4 --target startup_bench bare_window >/dev/null

runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy

xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -s "${1:-10}" "${2:-10}" <<'INNER'
set -euo pipefail
runs=$1
seconds=$2
# The audio device goes to sleep two seconds after the last sound ends.
settle=3

echo "== start-up: from start to the end of the first paint, and the CPU used by then"
# The program folder is made once, outside the timed runs.
folder=$(mktemp -d)
./build/startup_bench cartella "$folder"
results=$(mktemp)
for i in $(seq 1 "$runs"); do
  # "first paint after W ms, cpu C ms"
  line=$(./build/startup_bench avvio "$(date +%s%N)" "$folder")
  echo "run $i game: $line"
  awk -v who=game '{ print who, $4 + 0, $7 + 0 }' <<<"$line" >> "$results"
  line=$(./build/bare_window "$(date +%s%N)")
  echo "run $i bare: $line"
  awk -v who=bare '{ print who, $4 + 0, $7 + 0 }' <<<"$line" >> "$results"
done
rm -rf "$folder"
median() {  # who column
  awk -v who="$1" -v col="$2" '$1 == who { print $col }' "$results" | sort -n | awk '
    { v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
read -r gw gw_min gw_max <<<"$(median game 2)"
read -r gc gc_min gc_max <<<"$(median game 3)"
read -r bw bw_min bw_max <<<"$(median bare 2)"
read -r bc bc_min bc_max <<<"$(median bare 3)"
rm -f "$results"
echo "game: wall median $gw ms (min $gw_min, max $gw_max), cpu median $gc ms (min $gc_min, max $gc_max)"
echo "bare: wall median $bw ms (min $bw_min, max $bw_max), cpu median $bc ms (min $bc_min, max $bc_max)"
awk -v gw="$gw" -v bw="$bw" -v gc="$gc" -v bc="$bc" -v n="$runs" 'BEGIN {
  printf "game / bare window, ratio of medians over %d runs each: wall %.2f, cpu %.2f\n", n, gw / bw, gc / bc }'

echo "== audio: the wait of a card sound, 20 times each"
./build/startup_bench sveglia 20

# One line per thread: id, CPU nanoseconds, voluntary switches (each one a
# sleep, so a wake-up after it), name.
snapshot() {
  local t
  for t in /proc/"$1"/task/*; do
    local ns sw name
    read -r ns _ < "$t/schedstat" || continue
    sw=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status") || continue
    name=$(cat "$t/comm") || continue
    echo "${t##*/} $ns $sw $name"
  done
}

report() {  # before-file after-file elapsed-ns
  awk -v el="$3" '
    FNR == NR { ns[$1] = $2; sw[$1] = $3; next }
    ($1 in ns) {
      d = $2 - ns[$1]; w = $3 - sw[$1]; total += d; wake += w
      name = $4; for (i = 5; i <= NF; ++i) name = name " " $i
      if (d > 0 || w > 0)
        printf "    %-7s %-16s %7.3f %% of a core  %6.1f wake-ups/s\n", $1, name, 100 * d / el, w / (el / 1e9)
      else idle++
      seen[$1] = 1; next
    }
    { born++ }
    END {
      for (t in ns) if (!(t in seen)) gone++
      printf "    %d threads idle", idle
      if (born) printf ", %d born", born
      if (gone) printf ", %d ended", gone
      printf "\n    whole process: %.3f %% of a core, %.1f wake-ups/s\n", 100 * total / el, wake / (el / 1e9)
    }' "$1" "$2"
}

echo "== waits: CPU and wake-ups over $seconds s, from $settle s after the wait began"
work=$(mktemp -d)
coproc GAME { exec ./build/startup_bench attese; }
pid=$GAME_PID
measured=0
while read -r word name <&"${GAME[0]}"; do
  [ "$word" = wait ] || continue
  sleep "$settle"
  snapshot "$pid" > "$work/before"; s0=$(date +%s%N)
  sleep "$seconds"
  snapshot "$pid" > "$work/after"; s1=$(date +%s%N)
  echo "$name:"
  report "$work/before" "$work/after" "$((s1 - s0))"
  measured=$((measured + 1))
  echo go >&"${GAME[1]}"
done
wait "$pid" || true
rm -rf "$work"
[ "$measured" -eq 4 ] || { echo "only $measured of the four waits were reached" >&2; exit 1; }
INNER
