#!/usr/bin/env bash
# Where there is no display: runs Skylark in a virtual display (Xvfb), walks
# it through a few keys and saves screenshots as PNG files.
set -euo pipefail
binary=${1:?usage: demo.sh path/to/skylark}
out=${SKYLARK_DEMO_DIR:-$PWD/build/demo}
mkdir -p "$out"
echo "No display found: running Skylark in a virtual display (Xvfb); screenshots go to $out"
export SKYLARK_DEMO_OUT="$out"
xvfb-run -a -s "-screen 0 1280x800x24" "$(dirname "$0")/demo-session.sh" "$binary"
echo "Screenshots saved in $out"
