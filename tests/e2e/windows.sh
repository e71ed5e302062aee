#!/usr/bin/env bash
# More windows: File New by its accelerator, Window New Window and Tile
# through the menu bar's mnemonics, then File Exit.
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

key alt+f x
status=$(wait_exit)
[ "$status" = 0 ] || { cat "$artefacts/stderr.log" >&2; fail "exit status $status"; }
echo "windows: all checks passed; screenshots in $artefacts"
