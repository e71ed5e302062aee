#!/usr/bin/env bash
# More windows: File New by its accelerator, Window New Window, Tile and
# Cascade through the menu bar's mnemonics with a key after each, then
# File Exit.
source "$(dirname "$0")/lib.sh"

make_drive
start_skylark

key ctrl+n
wait_for_window '^Skylark - Wren2' >/dev/null || fail "Ctrl+N opened no Wren2"
shot 1-wren2 >/dev/null

# The caption names the active document, also for its second window.
key alt+w n
wait_for_window '^Skylark - Wren2$' >/dev/null || fail "caption lost the document after New Window"
shot 2-new-window >/dev/null

# Tiled, the three windows (Wren1, Wren2:1, Wren2:2) share the area.
key alt+w t
shot 3-tiled >/dev/null
expect_ge "tiling rearranged the windows" "$(diff_pixels 2-new-window 3-tiled 1024x600+0+70)" 10000

# The keyboard stays with the active window's browser: Right moves it.
key Right
shot 4-tiled-right >/dev/null
expect_ge "Right after Tile moved the active browser" "$(diff_pixels 3-tiled 4-tiled-right 1024x600+0+70)" 1000

# Cascaded, the windows are staggered at a size that shows their panes:
# the area's empty grey is no more than the stagger's margins.
key alt+w c
shot 5-cascaded >/dev/null
expect_le "cascaded windows cover the area" "$(color_pixels 5-cascaded 1024x600+0+100 'rgb(159,159,159)')" 60000
key Down
shot 6-cascaded-down >/dev/null
expect_ge "Down after Cascade moved the active browser" "$(diff_pixels 5-cascaded 6-cascaded-down 1024x600+0+100)" 1000

key alt+f x
status=$(wait_exit)
[ "$status" = 0 ] || { cat "$artefacts/stderr.log" >&2; fail "exit status $status"; }
echo "windows: all checks passed; screenshots in $artefacts"
