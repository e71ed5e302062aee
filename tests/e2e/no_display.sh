#!/usr/bin/env bash
# Without a display the program says so in one line and fails, instead of
# aborting inside the toolkit.
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)
status=$?
echo "exit status $status: $err"
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0" >&2; exit 1; }
[ "$status" -lt 128 ] || { echo "FAIL: killed by a signal" >&2; exit 1; }
[ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || { echo "FAIL: not one line" >&2; exit 1; }
grep -qi display <<<"$err" || { echo "FAIL: the line does not name the display" >&2; exit 1; }
