#!/usr/bin/env bash
# After a key storm beside a changing tree the real program is idle again
# within seconds, and its memory is back near where it was after a short
# warm-up storm: nothing it was asked to do piled up. Both are read from
# /proc/<pid>, as any observer of the process would read them. The storm is
# STORM_KEYS keys (default 1,000; make test sends 5,000 to the release
# program) of the storm's keys, fifty at a time, after a warm-up of
# WARM_KEYS (300); memory is compared with no document window open
# before and after, so that the windows the storm leaves open do not count.
source "$(dirname "$0")/lib.sh"
# Freed memory a sanitizer build holds back to catch late uses (its
# quarantine, 256 MiB by default) would read as growth: a small one here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=8"
keys=${STORM_KEYS:-1000}
seed=${STORM_SEED:-27}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$SK_PID/status"; }
# Less than a tenth of a second of processor time in a second.
idle() { [ "$(sk_ticks_during 1)" -le "$(($(getconf CLK_TCK) / 10))" ]; }
# Ctrl+F4 until the main window's caption names no document any more.
no_document() { [ "$(xdotool getwindowname "$SK_WIN")" = "Skylark" ]; }
close_all() {
  sk_give_focus "$SK_WIN" || true
  xdotool key --clearmodifiers --delay 20 ctrl+F4 ctrl+F4 ctrl+F4 ctrl+F4 ctrl+F4
  no_document
}

make_storm_drive
trap 'stop_tree_changer; sk_stop' EXIT
start_skylark
start_tree_changer
run_storm "${WARM_KEYS:-300}" "$seed"
sk_wait_until "every document window to close after the warm-up" 120 close_all
sk_wait_until "the program to be idle after the warm-up" 60 idle
warm=$(resident_kib)

xdotool key --clearmodifiers ctrl+n
started=$SECONDS
run_storm "$keys" "$seed"
took=$((SECONDS - started))
stop_tree_changer
ended=$SECONDS
sk_wait_until "the program to be idle after the storm" 60 idle
idle_after=$((SECONDS - ended))
windows=$(xdotool getwindowname "$SK_WIN")
sk_wait_until "every document window to close after the storm" 120 close_all
sk_wait_until "the program to be idle with its windows closed" 60 idle
after=$(resident_kib)
echo "storm_settles: $keys keys in $took s beside $(cat "$WORK/changes" 2>/dev/null || echo 0) changes on disk;" \
  "idle $idle_after s after the storm (caption then: $windows); resident $((warm / 1024)) MiB after the warm-up," \
  "$((after / 1024)) MiB after the storm"
expect_le "resident memory grown by the storm (KiB)" $((after - warm)) $((64 * 1024))

sk_responsive || sk_fail "the program stopped answering"
sk_exit_cleanly
echo "storm_settles: all checks passed"
