#!/usr/bin/env bash
# Checks the layout of every C++ file and the layers of the includes; builds
# everything with warnings as errors, the generators of the resources included,
# and runs every test, one process a test file, the window tests under Xvfb;
# then builds the game and its tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there too, where any report in our
# code fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

# Every C++ file of the project that git tracks, tools included, laid out as
# .clang-format says (clang-format 14, as Debian ships it): any difference fails
# the run. Build folders and other generated files are not the project's.
tracked=$(git ls-files -- '*.cpp' '*.h')
sources=()
while IFS= read -r f; do
  if [ -f "$f" ]; then sources+=("$f"); fi
done <<<"$tracked"
if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "Not laid out as .clang-format says (clang-format -i fixes it):" >&2
  files=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/  \1/p' \
    <<<"$report" | sort -u)
  echo "${files:-$report}" >&2
  exit 1
fi

# No library includes a header of a library above it.
./scripts/check_layers.sh

jobs=$(nproc)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export SDL_AUDIODRIVER=dummy

# -noreset: Xvfb resets when its last client leaves, and a test starting in
# that moment cannot connect; with few cores the suite often has none open.
run_tests() {
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORLANDA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
run_tests build

# Exported before the build: listing the tests runs the sanitized executables.
# Only the leaks that two system libraries keep until exit are let through; an
# abort, such as a failed library assertion, prints its stack too.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:handle_abort=1
export LSAN_OPTIONS="suppressions='$PWD/scripts/lsan.supp'"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# -O1 with line tables only: reports keep their files and lines, the run takes
# a quarter less time than at -O0, and the build no longer.
cmake -S . -B build-sanitize -DBORLANDA_SANITIZE=ON -DBORLANDA_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build build-sanitize -j"$jobs"
run_tests build-sanitize
