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
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
trap 'sk_stop; kill $bus_pid 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
sk_wait_until "the accessibility bus" 30 bus_up

start_skylark
sk_key Right
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "alpha:one,two:a.txt;beta:three:b.txt"
sk_exit_cleanly
echo "accessibility: all checks passed"
