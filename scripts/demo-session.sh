#!/usr/bin/env bash
# Runs inside the virtual display started by demo.sh: starts Skylark, sends
# it keys as a user would and takes a screenshot after each.
set -euo pipefail
binary=$1
out=$SKYLARK_DEMO_OUT
unset QT_QPA_PLATFORM
"$binary" 2>"$out/skylark.log" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Skylark - ' 2>/dev/null | head -1) && [ -n "$window" ] && break
  if ! kill -0 $pid 2>/dev/null; then
    echo "Skylark ended before it showed a window:" >&2
    cat "$out/skylark.log" >&2
    exit 1
  fi
  sleep 0.2
done
[ -n "$window" ] || { echo "Skylark did not open a window" >&2; exit 1; }
# There is no window manager to give the window the keyboard.
for _ in $(seq 10); do xdotool windowfocus --sync "$window" 2>/dev/null && break; sleep 0.3; done

step=0
shot() {
  sleep 1.5
  step=$((step + 1))
  # PNG24: true colour, whatever few colours the picture holds.
  import -window root "PNG24:$out/$step-$1.png"
  echo "  $step-$1.png: $2"
}

shot start "the first document window, Wren1: drive C: and its directories"
xdotool key --clearmodifiers Right
shot right "Right: into the first directory"
xdotool key --clearmodifiers Down
shot down "Down: to the next directory"
xdotool key --clearmodifiers Left
shot left "Left: back up to the parent"
xdotool key --clearmodifiers F6
shot f6 "F6: the file list is the active pane"
xdotool key --clearmodifiers alt+w n
sleep 1
xdotool key --clearmodifiers alt+w c
shot new-window "Window, New Window, then Window, Cascade: both windows on the document"
xdotool key --clearmodifiers alt+w t
shot tiled "Window, Tile: the windows one above the other, each with its file list"
xdotool key --clearmodifiers alt+f x
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
