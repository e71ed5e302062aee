#!/usr/bin/env bash
# Runs inside the virtual display started by demo.sh.
set -euo pipefail
binary=$1
out=$SKYLARK_DEMO_OUT
"$binary" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
shot() { sleep 1; import -window root "$out/$1.png"; echo "  $out/$1.png"; }
wait_window() {
  for _ in $(seq 50); do
    xdotool search --name "Skylark" >/dev/null 2>&1 && return 0
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
if ! wait_window; then
  echo "Skylark did not open a window" >&2
  exit 1
fi
shot 1-start
for key in Right Down Left; do
  xdotool key --clearmodifiers "$key"
  shot "2-after-$key"
done
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
