#!/usr/bin/env bash
# Builds the generators and writes the game's card pictures, title, icon, effects recording
# and songs into resources/. Contact sheets of the deck go to tools/build/.
#
# generate.sh --check FOLDER: runs the generators already built in FOLDER into a temporary
# folder and fails unless they make every shipped picture, recording and song byte for byte.
set -euo pipefail

tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
resources="$(dirname "$tools")/resources"

temporary=()
trap 'rm -rf "${temporary[@]}"' EXIT

if [ "${1:-}" = "--check" ]; then
  build="$2"
  out="$(mktemp -d)"
  temporary+=("$out")
else
  build="$tools/build"
  out="$resources"
  cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" -j "$(nproc)"
fi

# Qt draws without a display; it wants a private runtime folder.
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  temporary+=("$XDG_RUNTIME_DIR")
fi

sheets="$build"
if [ "$out" != "$resources" ]; then sheets="$out/sheets"; fi
mkdir -p "$out/sounds" "$out/music" "$sheets"
"$build/make_pictures" "$out" "$sheets"
"$build/make_effects" "$out/sounds/complessivo.wav"
"$build/make_songs" "$out/music"

if [ "$out" = "$resources" ]; then
  echo "Contact sheets: $build/sheet_100.png and $build/sheet_200.png"
  exit 0
fi
# The hand-written texts and the resource list are not generated.
rm -rf "$sheets"
if ! diff -r -q -x text -x resources.qrc "$out" "$resources"; then
  echo "The generators no longer make the shipped resources (tools/generate.sh makes them anew)." >&2
  exit 1
fi
echo "The generators make every shipped resource byte for byte."
