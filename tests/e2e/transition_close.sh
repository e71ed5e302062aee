#!/usr/bin/env bash
# Under a window manager (openbox), a click on the close button of the main
# window's frame while a long transition plays (Right beside 20,000
# directories takes seconds): the transition ends at its next frame, and the
# close then ends the program cleanly.
source "$(dirname "$0")/lib.sh"

# The browser's two columns, without the status panel.
columns=600x560+170+80

make_sibling_drive 20000
start_window_manager
start_skylark

# The maximised window's close button ends its title bar, at the screen's
# top right corner.
read -r _ _ title _ < <(xprop -id "$SK_WIN" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
expect_ge "the title bar's height" "$title" 8

start_drawing_count "$columns"
right_until_transition_shows
xdotool mousemove 1012 $((title / 2)) click 1
sk_wait_clean_end "a click on the close button during a transition"
end_drawing_count
echo "the columns were drawn $drawings times before the program ended"
# A full transition alone draws them more than thirty times.
expect_le "drawings of the columns before the close was taken" "$drawings" 15
