#!/usr/bin/env bash
# Each library uses only itself and the libraries below it: a file may include
# the project's headers from its own library's folders and from those listed
# before it, never from a later one. The rules include no Qt or SDL header and
# the window layer no SDL header. The README's Layout lists the folders in the
# same order, which is checked too.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first: library, then its folders.
layers=(
  "borlanda_rules game players"
  "borlanda_toolkit toolkit"
  "borlanda_media media"
  "borlanda_table table"
  "borlanda app"
)

declare -A level
order=()
for i in "${!layers[@]}"; do
  read -r -a words <<<"${layers[$i]}"
  for folder in "${words[@]:1}"; do
    level[$folder]=$i
    order+=("$folder")
  done
done

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The README's Layout names the folders in this order.
mapfile -t listed < <(sed -n '/^## Layout/,/^## /p' README.md | grep '^- ' | cut -d: -f1 |
  grep -o '`[a-z]*/`' | tr -d '`/')
mapfile -t named < <(printf '%s\n' "${listed[@]}" | grep -x -F -f <(printf '%s\n' "${order[@]}"))
if [ "${named[*]}" != "${order[*]}" ]; then
  fail "README.md's Layout lists the libraries' folders as '${named[*]}', not '${order[*]}'"
fi

while IFS= read -r file; do
  folder=${file%%/*}
  own=${level[$folder]}
  while IFS=: read -r line header; do
    used=${header%%/*}
    [ "$used" = "$header" ] && continue  # a header beside the file
    [ -n "${level[$used]+set}" ] || continue
    if [ "${level[$used]}" -gt "$own" ]; then
      fail "$file:$line includes $header, from a library above its own"
    fi
  done < <(grep -n -o '^#include "[^"]*"' "$file" | sed 's/^\([0-9]*\):#include "\(.*\)"$/\1:\2/')
  case $folder in
    game | players) forbidden='^#include <(Q|SDL)' ;;
    toolkit) forbidden='^#include <SDL' ;;
    *) forbidden='' ;;
  esac
  if [ -n "$forbidden" ]; then
    while IFS= read -r hit; do
      fail "$file:${hit%%:*} includes ${hit#*:#include }, which its library must not use"
    done < <(grep -n -E "$forbidden" "$file" || true)
  fi
done < <(git ls-files -- '*.cpp' '*.h' | grep -E "^($(IFS='|'; echo "${order[*]}"))/")

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the layers" >&2
  exit 1
fi
