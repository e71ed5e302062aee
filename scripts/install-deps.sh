#!/usr/bin/env bash
# Installs the Debian packages Skylark needs to build, run, test and
# benchmark. Idempotent: packages already present are left alone, and
# nothing is fetched when everything is there. Uses sudo when not root.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libx11-dev
  # fonts the drawing resources ask for by name (Arial, Courier)
  fontconfig fonts-liberation fonts-dejavu-core
  # fonts a desktop meets, for the pixel tests of the fast text path: a
  # colour emoji font (bitmap glyphs in colour) and an outline one
  fonts-noto-color-emoji fonts-symbola
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick poppler-utils valgrind
  # a light window manager, for the test of the maximised main window
  openbox
  # the accessibility test reads the window through the AT-SPI bus
  at-spi2-core dbus-x11 python3-pyatspi
  clang libclang-rt-14-dev
  # the layout and tidy checks
  clang-format clang-tidy
  # the benchmark report
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
