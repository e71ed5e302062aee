#!/usr/bin/env bash
# More windows: File New by its accelerator, Window New Window, Tile and
# Cascade through the menu bar's mnemonics with a key after each, then
# File Exit.
source "$(dirname "$0")/lib.sh"

make_drive
start_skylark

sk_key ctrl+n
sk_find_window '^Skylark - Wren2' >/dev/null || sk_fail "Ctrl+N opened no Wren2"
sk_shot 1-wren2

# The caption names the active document, also for its second window.
sk_key alt+w n
sk_find_window '^Skylark - Wren2$' >/dev/null || sk_fail "caption lost the document after New Window"
sk_shot 2-new-window

# Tiled, the three windows (Wren1, Wren2:1, Wren2:2) share the area.
sk_key alt+w t
sk_shot 3-tiled
expect_ge "tiling rearranged the windows" "$(diff_pixels 2-new-window 3-tiled 1024x600+0+70)" 10000

# The keyboard stays with the active window's browser: Right moves it.
sk_key Right
sk_shot 4-tiled-right
expect_ge "Right after Tile moved the active browser" "$(diff_pixels 3-tiled 4-tiled-right 1024x600+0+70)" 1000

# Cascaded, the windows are staggered at a size that shows their panes:
# the area's empty grey is no more than the stagger's margins.
sk_key alt+w c
sk_shot 5-cascaded
expect_le "cascaded windows cover the area" "$(color_pixels 5-cascaded 1024x600+0+100 'rgb(159,159,159)')" 60000
sk_key Down
sk_shot 6-cascaded-down
expect_ge "Down after Cascade moved the active browser" "$(diff_pixels 5-cascaded 6-cascaded-down 1024x600+0+100)" 1000

sk_exit_cleanly
echo "windows: all checks passed; screenshots in $WORK"
