#!/usr/bin/env bash
# `skylark --version` answers without a display, with the product's name and version.
set -euo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version)
[ "$out" = "Skylark Application 1.0.0.1" ] || { echo "FAIL: --version printed '$out'" >&2; exit 1; }
echo "$out"
