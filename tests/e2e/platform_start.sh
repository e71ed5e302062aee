#!/usr/bin/env bash
# Wherever the toolkit's windowing platform cannot start, the program says so
# in one line and ends with status 1, never with an abort: a platform whose
# plugin is not installed (named on the command line or in the environment),
# a Wayland compositor that is not there, an X server that refuses the
# connection. Qt's own options are taken where a display is there.
set -uo pipefail
SKYLARK=${1:?usage: platform_start.sh path/to/skylark artefact-dir}
WORK=${2:?usage: platform_start.sh path/to/skylark artefact-dir}
mkdir -p "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
XVFB_PID=
source "$(dirname "$0")/../support/kill_own.sh"
trap 'sk_kill_own "$XVFB_PID"' EXIT

# $1: what is tried; the rest: the command. One line naming the display, status 1.
expect_one_line() {
  local what=$1 err status
  shift
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  echo "$what: exit status $status: $err"
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
  [ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || fail "$what: not one line"
  grep -qi display <<<"$err" || fail "$what: the line does not name the display"
}

runtime=$WORK/runtime
mkdir -p -m 700 "$runtime"
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$WORK/config")
expect_one_line "-platform nonesuch" "${bare[@]}" "$SKYLARK" -platform nonesuch
expect_one_line "QT_QPA_PLATFORM=nonesuch" "${bare[@]}" QT_QPA_PLATFORM=nonesuch "$SKYLARK"
expect_one_line "no compositor" "${bare[@]}" WAYLAND_DISPLAY=wayland-none "$SKYLARK"
expect_one_line "no compositor, named" "${bare[@]}" WAYLAND_DISPLAY=wayland-none "$SKYLARK" -platform wayland

# An X server that asks for a cookie the program does not have.
cookie=$WORK/cookie
rm -f "$cookie"
xauth -q -f "$cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
: >"$WORK/display.txt"
Xvfb -displayfd 3 -noreset -auth "$cookie" -nolisten tcp 3>"$WORK/display.txt" 2>"$WORK/xvfb.txt" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display.txt" ] && break; sleep 0.1; done
[ -s "$WORK/display.txt" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.txt")"
display=:$(head -1 "$WORK/display.txt")
: >"$WORK/no-cookie"
expect_one_line "refused connection" "${bare[@]}" DISPLAY="$display" XAUTHORITY="$WORK/no-cookie" "$SKYLARK"
echo "platform_start: all checks passed"
