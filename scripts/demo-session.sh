#!/usr/bin/env bash
# Runs inside the virtual display started by demo.sh: starts Skylark, sends
# it keys as a user would and takes a screenshot once each step's picture
# has settled.
set -euo pipefail
SKYLARK=$1
WORK=$SKYLARK_DEMO_OUT
source "$(dirname "$0")/../tests/support/xsession.sh"
trap sk_stop EXIT
# The demo's failures are told as such, not as a test's.
sk_fail() { echo "demo: $*" >&2; [ -s "$WORK/stderr.txt" ] && cat "$WORK/stderr.txt" >&2; exit 1; }

sk_start
sk_wait_window '^Skylark - '

step=0
shot() {
  step=$((step + 1))
  # PNG24: true colour, whatever few colours the picture holds.
  import -window root "PNG24:$WORK/$step-$1.png"
  echo "  $step-$1.png: $2"
}

shot start "the first document window, Wren1: drive C: and its directories"
sk_key Right
shot right "Right: into the first directory"
sk_key Down
shot down "Down: to the next directory"
sk_key Left
shot left "Left: back up to the parent"
sk_key F6
shot f6 "F6: the file list is the active pane"
sk_key alt+w n
sk_key alt+w c
shot new-window "Window, New Window, then Window, Cascade: both windows on the document"
sk_key alt+w t
shot tiled "Window, Tile: the windows one above the other, each with its file list"
xdotool key --clearmodifiers alt+f x
sk_wait_until "Skylark to end" 30 sk_ended
