#!/usr/bin/env bash
# The mouse and typed letters in the real program: a click on a name on the
# right goes into it, typed letters and a click on the left pick a
# sibling, the wheel moves as Down, a click on the margin goes up. Which
# sibling is current shows in the file list: alpha holds one file, beta
# three.
source "$(dirname "$0")/lib.sh"

# With two entries in a column of the 1024 x 768 screen's browser, they sit
# at these heights; the columns' names start near these x positions.
upper_y=269
lower_y=466
left_x=245
right_x=550
upper_band=200x60+200+239
lower_band=200x60+200+436
middle_band=200x60+200+338
later_rows=230x40+785+130
box_red='#FF0000'

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/alpha" "$drive/beta"
echo a >"$drive/alpha/one.txt"
for n in one two three; do echo b >"$drive/beta/$n.txt"; done
export SKYLARK_DRIVE_C=$drive
start_skylark

click() {
  xdotool mousemove "$1" "$2" click 1
  sk_settle
}
# Which sibling is current, from the file list's rows past the first.
files_shown() {
  if [ "$(dark_pixels "$1" "$later_rows")" -gt 20 ]; then echo beta; else echo alpha; fi
}

sk_shot 1-start
expect_ge "C: boxed at the start" "$(color_pixels 1-start "$middle_band" "$box_red")" 20

click "$right_x" "$upper_y"
sk_shot 2-clicked-right
expect_ge "the clicked directory boxed at the top of the left column" \
  "$(color_pixels 2-clicked-right "$upper_band" "$box_red")" 20

sk_key b
sk_shot 3-typed-b
[ "$(files_shown 3-typed-b)" = beta ] || sk_fail "typing b did not make beta current"
# The user pauses for more than a second, which starts a new search: the
# pause is the input under test, not a wait for the program.
sleep 1.2
sk_key a
sk_shot 4-typed-a
[ "$(files_shown 4-typed-a)" = alpha ] || sk_fail "typing a after a pause did not make alpha current"

# The other name of the left column: where the box is not.
if [ "$(color_pixels 4-typed-a "$upper_band" "$box_red")" -ge 20 ]; then other_y=$lower_y; else other_y=$upper_y; fi
click "$left_x" "$other_y"
sk_shot 5-clicked-left
[ "$(files_shown 5-clicked-left)" = beta ] || sk_fail "a click on beta in the left column did not make it current"

xdotool mousemove "$left_x" 600 click 5
sk_settle
sk_shot 6-wheel
[ "$(files_shown 6-wheel)" = alpha ] || sk_fail "the wheel did not move to the other sibling"

click 8 400
sk_shot 7-margin
expect_ge "a click on the margin goes up to C:" "$(color_pixels 7-margin "$middle_band" "$box_red")" 20

sk_exit_cleanly
echo "pointer: all checks passed; screenshots in $WORK"
