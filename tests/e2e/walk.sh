#!/usr/bin/env bash
# Start-up, the browser's keys with their transitions, the file list and F6.
source "$(dirname "$0")/lib.sh"

# Regions of the 1024 x 768 screen: the browser's two columns (without the
# status panel), bands of the left column at its top entry and at its
# middle, the file list's first row and the toolbar's print button.
columns=600x560+170+80
top_band=200x60+200+190
middle_band=200x60+200+338
first_row=230x18+785+92
print_button=20x20+157+22
box_red='#FF0000'

make_drive
start_skylark

geometry=$(xdotool getwindowgeometry "$SK_WIN")
echo "$geometry"
grep -q 'Position: 0,0' <<<"$geometry" || sk_fail "main window not at the screen's corner"
grep -q 'Geometry: 1024x768' <<<"$geometry" || sk_fail "main window not the screen's size"

sk_shot 1-start
expect_ge "box around C: in the middle" "$(color_pixels 1-start "$middle_band" "$box_red")" 20
expect_le "nothing boxed at the top" "$(color_pixels 1-start "$top_band" "$box_red")" 0
expect_ge "the file list shows the files of C:" "$(dark_pixels 1-start "$first_row")" 20

# Right: into the first directory, which is boxed at the top of the left
# column; the transition between the two pictures reaches the window as
# frames of its own, each a drawing into the columns that the X server
# reports (screenshots could miss a transition shorter than one capture).
# (The main window stands at the screen's corner, so the regions are the same in it.)
coproc DAMAGE { exec python3 "$(dirname "$0")/../support/damage_count.py" "$SK_WIN" "$columns"; }
read -r ready <&"${DAMAGE[0]}"
[ "$ready" = ready ] || sk_fail "the drawing counter did not start"
sk_key Right
eval "exec ${DAMAGE[1]}>&-" # end of its input: it prints the count
read -r drawings <&"${DAMAGE[0]}"
sk_shot 2-right
expect_ge "box at the top entry after Right" "$(color_pixels 2-right "$top_band" "$box_red")" 20
expect_le "the file list of a directory without files is empty" "$(dark_pixels 2-right "$first_row")" 0
echo "the columns were drawn $drawings times after Right"
expect_ge "frames of the transition drawn between the two pictures" "$drawings" 3

sk_key Down
sk_shot 3-down
expect_ge "box at the second entry after Down" "$(color_pixels 3-down "$middle_band" "$box_red")" 20
expect_le "nothing boxed at the top after Down" "$(color_pixels 3-down "$top_band" "$box_red")" 0

sk_key Left
sk_shot 4-left
expect_ge "box around C: again after Left" "$(color_pixels 4-left "$middle_band" "$box_red")" 20
expect_ge "the file list shows the files of C: again" "$(dark_pixels 4-left "$first_row")" 20

# F6: the file list becomes the active view, so Print is disabled; F6
# again gives the browser back.
sk_key F6
sk_shot 5-f6
expect_ge "print button disabled in the file list" "$(diff_pixels 4-left 5-f6 "$print_button")" 10
sk_key F6
sk_shot 6-f6-back
expect_le "print button enabled again in the browser" "$(diff_pixels 4-left 6-f6-back "$print_button")" 0
sk_key Right
sk_shot 7-right-again
expect_ge "keys reach the browser again" "$(color_pixels 7-right-again "$top_band" "$box_red")" 20

cp "$WORK/4-left.png" "$WORK/screenshot.png"
sk_exit_cleanly
echo "walk: all checks passed; screenshots in $WORK"
