#!/usr/bin/env bash
# Runs Skylark in a virtual display (Xvfb) of 1024 x 768, walks it through a
# few keys and menu commands and saves a screenshot after each step as a
# PNG file.
set -euo pipefail
binary=${1:?usage: demo.sh path/to/skylark}
out=${SKYLARK_DEMO_DIR:-$PWD/build/demo}
mkdir -p "$out"
rm -f "$out"/*.png
echo "No display found: running Skylark in a virtual display (Xvfb)."
echo "Drive C: is ${SKYLARK_DRIVE_C:-/}."
export SKYLARK_DEMO_OUT="$out"
xvfb-run -a -s "-screen 0 1024x768x24" "$(dirname "$0")/demo-session.sh" "$binary"
echo "Screenshots saved in $out:"
ls -1 "$out"/*.png | sed 's/^/  /'
