#!/usr/bin/env bash
# Builds the generators and writes the game's card pictures, title, icon, effects recording
# and songs into resources/. Contact sheets of the deck go to tools/build/.
set -euo pipefail

tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
resources="$(dirname "$tools")/resources"
build="$tools/build"

cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)"

# Qt draws without a display; it wants a private runtime folder.
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

"$build/make_pictures" "$resources" "$build"
mkdir -p "$resources/sounds" "$resources/music"
"$build/make_effects" "$resources/sounds/complessivo.wav"
"$build/make_songs" "$resources/music"
echo "Contact sheets: $build/sheet_100.png and $build/sheet_200.png"
