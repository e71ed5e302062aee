#!/usr/bin/env bash
# Under a window manager (openbox), a click on the close button of the main
# window's frame while a long transition plays (Right beside 20,000
# directories takes seconds): the transition ends at its next frame, and the
# close then ends the program cleanly.
source "$(dirname "$0")/lib.sh"

# The browser's two columns, without the status panel.
columns=600x560+170+80

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive"
python3 - "$drive" <<'PY'
import os, sys
for i in range(20000):
    os.mkdir(f"{sys.argv[1]}/sibling-{i:05d}")
PY
export SKYLARK_DRIVE_C=$drive

openbox --config-file /dev/null >"$WORK/openbox.txt" 2>&1 &
wm=$!
trap 'sk_stop; sk_kill_own "$wm"' EXIT
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
sk_wait_until "openbox to start" 30 wm_up
start_skylark

# The maximised window's close button ends its title bar, at the screen's
# top right corner.
read -r _ _ title _ < <(xprop -id "$SK_WIN" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
expect_ge "the title bar's height" "$title" 8
picture_changed() { [ "$(sk_picture)" != "$1" ]; }

coproc DAMAGE { exec python3 "$(dirname "$0")/../support/damage_count.py" "$SK_WIN" "$columns"; }
read -r ready <&"${DAMAGE[0]}"
[ "$ready" = ready ] || sk_fail "the drawing counter did not start"
before=$(sk_picture)
xdotool key --clearmodifiers Right
sk_wait_until "the transition after Right to show" 30 picture_changed "$before"
xdotool mousemove 1012 $((title / 2)) click 1
sk_wait_clean_end "a click on the close button during a transition"
eval "exec ${DAMAGE[1]}>&-" # end of its input: it prints the count
read -r drawings <&"${DAMAGE[0]}"
echo "the columns were drawn $drawings times before the program ended"
# A full transition alone draws them more than thirty times.
expect_le "drawings of the columns before the close was taken" "$drawings" 15
