#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libgtest-dev
  qt6-base-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  xvfb xauth
  libx11-dev libxcb1-dev
  fonts-dejavu-core
  clang-format
  git
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
