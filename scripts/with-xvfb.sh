#!/usr/bin/env bash
# Runs a command on an X server of its own: with-xvfb.sh [--screen WxHxD] [--] command args...
#
# The server picks a free display number itself and tells it through a file
# descriptor (-displayfd), so that any number of these can start at once
# without two of them ever claiming the same display (xvfb-run -a looks for a
# free number first and takes it afterwards, which races). The command runs
# with DISPLAY set; the server ends with it. The exit status is the command's.
set -euo pipefail

screen=1024x768x24
if [ "${1:-}" = "--screen" ]; then
  screen=${2:?with-xvfb.sh: --screen needs WxHxD}
  shift 2
fi
[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || { echo "usage: with-xvfb.sh [--screen WxHxD] [--] command args..." >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb-XXXXXX")
xvfb_pid=
source "$(dirname "$0")/../tests/support/kill_own.sh"
finish() {
  if [ -n "$xvfb_pid" ]; then
    sk_kill_own "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

: >"$scratch/display"
# -noreset: by default the server resets itself whenever its last client
# leaves, and a program connecting at that moment (a test's xdotool polls
# come and go while the program under test is still starting) has its
# connection dropped: it ends with "lost the connection to the display".
Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!

# The server writes its number once it accepts connections; it may take long
# on a loaded machine, so the wait ends only when the number is there or the
# server has died.
until [ "$(wc -l <"$scratch/display")" -ge 1 ]; do
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with-xvfb.sh: Xvfb did not start: $(cat "$scratch/xvfb.log")" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=:$(head -1 "$scratch/display")
export DISPLAY
unset WAYLAND_DISPLAY

status=0
"$@" || status=$?
exit "$status"
