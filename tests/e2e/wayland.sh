#!/usr/bin/env bash
# The program on a Wayland compositor, as itself a Wayland client: Weston
# runs nested in its own Xvfb (its headless back end has no keyboard to
# press), the program runs with no X display at all and with Qt's -style
# option, Ctrl+P prints the browser to the PDF file SKYLARK_PRINT_TO_PDF
# names, and File, Exit ends it with status 0 and nothing on standard error.
set -euo pipefail
SKYLARK=${1:?usage: wayland.sh path/to/skylark artefact-dir}
WORK=${2:?usage: wayland.sh path/to/skylark artefact-dir}
mkdir -p "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
PIDS=()
source "$(dirname "$0")/../support/kill_own.sh"
trap 'for p in "${PIDS[@]}"; do sk_kill_own "$p"; done' EXIT

type sk_wait_until >/dev/null 2>&1 || sk_wait_until() {
  local what=$1
  shift
  for _ in $(seq $((${SK_TIMEOUT:-30} * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

export XDG_RUNTIME_DIR=$WORK/runtime XDG_CONFIG_HOME=$WORK/config
rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

: >"$WORK/display.txt"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display.txt" 2>"$WORK/xvfb.txt" &
PIDS+=($!)
sk_wait_until "Xvfb" test -s "$WORK/display.txt"
export DISPLAY=:$(head -1 "$WORK/display.txt")

socket=skylark-e2e
weston --backend=x11-backend.so --use-pixman --width=1000 --height=700 --shell=kiosk-shell.so \
  --socket="$socket" --no-config --idle-time=0 >"$WORK/weston.txt" 2>&1 &
PIDS+=($!)
sk_wait_until "Weston's socket" test -S "$XDG_RUNTIME_DIR/$socket"
weston_window() { xdotool search --classname '^weston' >/dev/null; }
sk_wait_until "Weston's window" weston_window
xdotool mousemove 500 350

# Drive C: with one directory and one file; the program on Wayland only.
drive=$WORK/drive
rm -rf "$drive"
mkdir -p "$drive/first"
echo "Skylark fixture" >"$drive/readme.txt"
pdf=$WORK/browser.pdf
rm -f "$pdf"
env -u DISPLAY WAYLAND_DISPLAY="$socket" SKYLARK_DRIVE_C="$drive" SKYLARK_PRINT_TO_PDF="$pdf" \
  "$SKYLARK" -style fusion 2>"$WORK/stderr.txt" &
SK_PID=$!
PIDS+=("$SK_PID")

# Ctrl+P until the window has the keyboard and a print has begun (the file
# is there), then until the print is whole.
printed() {
  kill -0 "$SK_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/stderr.txt")"
  [ -e "$pdf" ] || xdotool key ctrl+p
  pdfinfo "$pdf" >/dev/null 2>&1
}
sk_wait_until "the print of Ctrl+P" printed
pdftotext "$pdf" - | grep -q first || fail "the print does not show the directory 'first'"

# File, Exit, again until the menu was open for the x.
ended() { ! kill -0 "$SK_PID" 2>/dev/null; }
exit_by_menu() {
  ended && return 0
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  for _ in $(seq 20); do ended && return 0; sleep 0.1; done
  return 1
}
sk_wait_until "the end after File, Exit" exit_by_menu
status=0
wait "$SK_PID" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status; stderr: $(cat "$WORK/stderr.txt")"
[ ! -s "$WORK/stderr.txt" ] || fail "standard error: $(cat "$WORK/stderr.txt")"
echo "wayland: all checks passed"
