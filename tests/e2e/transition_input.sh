#!/usr/bin/env bash
# A key or a close that comes while a long transition plays (Right beside
# 20,000 directories takes seconds): the key ends the transition at its
# next frame and is then taken as usual, to the picture the same keys give
# with every transition played out; the close ends the program cleanly.
source "$(dirname "$0")/lib.sh"

# The browser's two columns, without the status panel, whose free space
# line changes under the test.
columns=600x560+170+80

make_sibling_drive 20000
start_skylark

# Down pressed once the transition shows.
start_drawing_count "$columns"
right_until_transition_shows
xdotool key --clearmodifiers Down
sk_settle
end_drawing_count
cut=$drawings
sk_shot 1-cut
sk_key Left

# The same keys with the transition played out.
start_drawing_count "$columns"
sk_key Right
end_drawing_count
full=$drawings
sk_key Down
sk_shot 2-full
echo "the columns were drawn $cut times with Down during the transition, $full times without"
expect_le "drawings with a key waiting, against half of a full transition's" "$cut" $((full / 2))
expect_le "pixels of the columns unlike the played-out keys'" "$(diff_pixels 1-cut 2-full "$columns")" 0

# A close while the transition plays.
sk_key Left
right_until_transition_shows
sk_close_window "$SK_WIN"
sk_wait_clean_end "a close during a transition"
