#!/usr/bin/env bash
# Starts Skylark on the user's display. Drive C: is "/" unless
# SKYLARK_DRIVE_C names another directory.
set -euo pipefail
binary=${1:?usage: run.sh path/to/skylark}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi
exec "$(dirname "$0")/demo.sh" "$binary"
