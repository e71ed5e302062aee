#!/usr/bin/env bash
# Under a window manager (openbox) the main window starts in the manager's
# maximised state, as wide as the screen, with its title bar on screen.
source "$(dirname "$0")/lib.sh"

make_drive
start_window_manager
start_skylark
state=$(xprop -id "$SK_WIN" _NET_WM_STATE)
for flag in _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ; do
  [[ $state == *$flag* ]] || sk_fail "the main window is not maximised: $state"
done
# Left, right, top, bottom: the top extent is the title bar above the client area.
read -r _ _ title _ < <(xprop -id "$SK_WIN" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
top=$(xwininfo -id "$SK_WIN" | awk '/Absolute upper-left Y/ {print $NF}')
width=$(xwininfo -id "$SK_WIN" | awk '/Width:/ {print $NF}')
expect_ge "the title bar's height" "$title" 1
expect_ge "the title bar's top on screen (client top less title bar)" "$((top - title))" 0
expect_ge "the maximised window's width" "$width" 1024
sk_shot maximised

sk_exit_cleanly
echo "maximised: all checks passed; screenshots in $WORK"
