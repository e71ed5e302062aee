#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icon into
# the XDG places under the prefix; the installed program runs.
set -euo pipefail
build=${1:?usage: install.sh build-dir prefix}
prefix=${2:?usage: install.sh build-dir prefix}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/skylark share/applications/skylark.desktop share/pixmaps/skylark.xpm \
         share/icons/hicolor/32x32/apps/skylark.xpm share/icons/hicolor/16x16/apps/skylark.xpm; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed" >&2; exit 1; }
done
grep -qx 'Exec=skylark %F' "$prefix/share/applications/skylark.desktop"
grep -qx 'MimeType=inode/directory;' "$prefix/share/applications/skylark.desktop"
grep -qx 'Icon=skylark' "$prefix/share/applications/skylark.desktop"
head -1 "$prefix/share/pixmaps/skylark.xpm" | grep -q '/\* XPM \*/'
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/skylark.xpm")" = 32x32 ]
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/16x16/apps/skylark.xpm")" = 16x16 ]
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/skylark" --version
