#!/usr/bin/env bash
# Starts Skylark on the user's display. Drive C: is "/" unless
# SKYLARK_DRIVE_C names another directory. Where there is no display (a
# server, a container) it shows the program at work in a virtual display
# instead (demo.sh) and says where the screenshots are.
set -euo pipefail
binary=${1:?usage: run.sh path/to/skylark}
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi
if [ -n "${DISPLAY:-}" ] && { ! command -v xdpyinfo >/dev/null || xdpyinfo >/dev/null 2>&1; }; then
  exec "$binary"
fi
exec "$(dirname "$0")/demo.sh" "$binary"
