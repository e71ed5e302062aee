#!/usr/bin/env bash
# The Debian package of the release build: made by CPack from the install
# rules, lintian finds no error in it, its dependencies come from
# dpkg-shlibdeps, and unpacked into a scratch root it holds the program,
# its desktop entry, icons, metainfo, manual page, documents and
# translations in their places; the unpacked program runs.
set -euo pipefail
build=${1:?usage: package.sh release-build-dir artefact-dir}
work=${2:?usage: package.sh release-build-dir artefact-dir}
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
# Nothing is left to build after the fixture; this only makes sure.
cmake --build "$build" --parallel 2 >"$work/build.txt" || fail "building: $(tail -20 "$work/build.txt")"
(cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.txt" || fail "cpack: $(tail -20 "$work/cpack.txt")"
deb=$(ls "$work"/cpack/skylark_*.deb)
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6; do
  grep -q "\b$library (>= " <<<"$depends" || fail "Depends lacks $library: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/skylark
  usr/share/applications/skylark.desktop
  usr/share/icons/hicolor/scalable/apps/skylark.svg
  usr/share/metainfo/io.github.skylark.Skylark.metainfo.xml
  usr/share/man/man1/skylark.1.gz
  usr/share/doc/skylark/copyright
  usr/share/doc/skylark/changelog.gz
  usr/share/skylark/translations/skylark_de.qm
)
for size in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/skylark.png"); done
for f in "${expected[@]}"; do [ -f "$root/$f" ] || fail "$f is not in the package"; done
# Nothing outside /usr.
[ "$(ls "$root")" = usr ] || fail "the package reaches outside /usr: $(ls "$root")"
if file "$root/usr/bin/skylark" | grep -q 'not stripped'; then fail "the program is not stripped"; fi

version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/skylark" --version)
[ "$version" = "Skylark Application 1.0.0.1" ] || fail "the installed program's --version printed '$version'"
# The unpacked program finds its translations where the package put them.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 \
  "$root/usr/bin/skylark" --help)
grep -q '^Aufruf: ' <<<"$help" || fail "the unpacked program's --help is not in German: $help"
echo "package: $(basename "$deb"), $(dpkg-deb -c "$deb" | wc -l) entries; $version"
