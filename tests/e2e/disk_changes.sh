#!/usr/bin/env bash
# The disk's changes shown without a key: a directory made by another
# process in the directory on screen appears in the browser's right
# column, a file made in the listed directory in the file list. Each is
# looked for in screenshots for a few seconds; the time it took is printed
# (it is expected near half a second, but a loaded machine may take longer).
source "$(dirname "$0")/lib.sh"

# Regions of the 1024 x 768 screen: the upper of two names in the right
# column (a lone name sits in the middle), the file list's rows past the first.
right_upper_band=260x50+460+244
later_rows=230x40+785+110

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/alpha"
echo a >"$drive/one.txt"
export SKYLARK_DRIVE_C=$drive
start_skylark

sk_shot 1-start
expect_le "one file listed at the start" "$(dark_pixels 1-start "$later_rows")" 0

# Whether region $2 of shot $1 differs from the start in more than 20
# pixels (the browser's background is a gradient: its names are found by
# what changed), or shows more than 20 dark pixels (the list is white).
changed() { [ "$(diff_pixels "$1" 1-start "$2")" -gt 20 ]; }
dark() { [ "$(dark_pixels "$1" "$2")" -gt 20 ]; }

# Waits (scaled 5 s) for test $1 to hold for region $3 of the screen; shots
# are named $2-<n>. Prints the seconds it took.
wait_for() {
  local started now n=0
  started=$(date +%s.%N)
  while :; do
    n=$((n + 1))
    sk_shot "$2-$n"
    now=$(date +%s.%N)
    if "$1" "$2-$n" "$3"; then
      echo "$now - $started" | bc
      return 0
    fi
    if [ "$(echo "$now - $started > $(sk_timeout 5)" | bc)" = 1 ]; then return 1; fi
    sleep 0.05
  done
}

mkdir "$drive/beta"
took=$(wait_for changed 2-made-directory "$right_upper_band") || sk_fail "the directory made on disk did not appear"
echo "the new directory appeared after ${took} s"

echo b >"$drive/two.txt"
took=$(wait_for dark 3-made-file "$later_rows") || sk_fail "the file made on disk did not appear in the list"
echo "the new file appeared after ${took} s"

sk_responsive || sk_fail "the program stopped answering"
sk_exit_cleanly
echo "disk_changes: all checks passed; screenshots in $WORK"
