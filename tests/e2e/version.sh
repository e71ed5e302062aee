#!/usr/bin/env bash
# `skylark --version` and `skylark --help` answer without a display, with the
# product's name and version and with the program's own usage text.
set -euo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version)
[ "$out" = "Skylark Application 1.0.0.1" ] || { echo "FAIL: --version printed '$out'" >&2; exit 1; }
echo "$out"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --help)
case "$help" in
  "Usage: $1 [--help] [--version] [--] [FILE]"*"Browse the directories of drive C:."*) ;;
  *) echo "FAIL: --help printed '$help'" >&2; exit 1 ;;
esac
echo "$help"
