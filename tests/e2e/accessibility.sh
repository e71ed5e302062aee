#!/usr/bin/env bash
# What a screen reader reads: the program on its own session and
# accessibility buses, a Right from the root, then the tree from the AT-SPI
# bus (accessibility_check.py). Runs on its own X server (with-xvfb.sh) under dbus-run-session.
source "$(dirname "$0")/lib.sh"

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/alpha/one" "$drive/alpha/two" "$drive/beta/three"
echo a >"$drive/alpha/a.txt"
echo b >"$drive/beta/b.txt"
export SKYLARK_DRIVE_C=$drive

# The accessibility bus first, so that the program finds it when it starts.
start_accessibility_bus

start_skylark
sk_key Right
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "alpha:one,two:a.txt;beta:three:b.txt"
sk_exit_cleanly
echo "accessibility: all checks passed"
