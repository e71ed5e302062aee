#!/usr/bin/env bash
# The X server the display tests run on keeps its state when its last
# client leaves. A server that resets then drops the connection of a
# program that connects at that moment: a program under test still
# starting while a test's X tools come and go ended at random with "lost
# the connection to the display". Run under scripts/with-xvfb.sh.
set -euo pipefail
xprop -root -f SKYLARK_PROBE 8s -set SKYLARK_PROBE kept
# The setter has gone: the server had no client left in between.
if ! xprop -root SKYLARK_PROBE | grep -q '"kept"'; then
  echo "FAIL: the server reset when its last client left" >&2
  exit 1
fi
echo "display_kept: the server kept its state"
