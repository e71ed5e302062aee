#!/usr/bin/env bash
# Installs the Debian packages Skylark needs to build, run, package, test
# and benchmark. Idempotent: packages already present are left alone, and
# nothing is fetched when everything is there. Uses sudo when not root.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libx11-dev libxcb1-dev libxcb-xinput-dev
  # the translations (lrelease, lupdate)
  qt6-l10n-tools
  # run time: the Wayland platform plugin, xdg-open for opening files
  qt6-wayland xdg-utils
  # the icons drawn from their SVG, the package and its checks
  librsvg2-bin dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db
  # fonts the drawing resources ask for by name (Arial, Courier)
  fontconfig fonts-liberation fonts-dejavu-core
  # fonts a desktop meets, for the pixel tests of the fast text path: a
  # colour emoji font (bitmap glyphs in colour) and an outline one
  fonts-noto-color-emoji fonts-symbola
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick poppler-utils valgrind libxdamage1
  # the copy test reads the clipboard back
  xclip
  # a light window manager, for the test of the maximised main window
  openbox
  # a headless Wayland compositor, for the test on Wayland
  weston
  # the German locale for the translation test
  locales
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

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# The German locale the translation test runs the program under.
german_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return 0
  [ -x /usr/sbin/locale-gen ] || return 0
  echo "install-deps: generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

if [ ${#missing[@]} -eq 0 ]; then
  german_locale
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
german_locale
