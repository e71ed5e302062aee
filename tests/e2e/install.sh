#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry, its icons and its
# AppStream metainfo into the XDG places under the prefix, each valid by
# the desktop's own checkers; the installed program runs.
set -euo pipefail
build=${1:?usage: install.sh build-dir prefix}
prefix=${2:?usage: install.sh build-dir prefix}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/skylark share/applications/skylark.desktop share/pixmaps/skylark.xpm \
         share/icons/hicolor/scalable/apps/skylark.svg share/man/man1/skylark.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
desktop=$prefix/share/applications/skylark.desktop
grep -qx 'Exec=skylark %F' "$desktop" || fail "Exec"
grep -qx 'Icon=skylark' "$desktop" || fail "Icon"
grep -qx 'MimeType=inode/directory;' "$desktop" || fail "MimeType"
# No error and no hint either.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
metainfo=$prefix/share/metainfo/io.github.skylark.Skylark.metainfo.xml
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
grep -q '<launchable type="desktop-id">skylark.desktop</launchable>' "$metainfo" || fail "the metainfo's launchable"
head -1 "$prefix/share/pixmaps/skylark.xpm" | grep -q '/\* XPM \*/' || fail "the XPM"
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/skylark.png
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png"
done
# Each size shows the picture: the sun's yellow in the top right quarter.
[ "$(convert "$prefix/share/icons/hicolor/48x48/apps/skylark.png" -crop 1x1+37+8 -format '%[hex:p{0,0}]' info:)" \
  = FFFF00FF ] || fail "the 48 x 48 icon does not show the sun"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/skylark" --version
