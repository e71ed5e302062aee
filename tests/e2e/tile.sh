#!/usr/bin/env bash
# Two document windows: without a window manager the main window covers the
# screen; Tile stacks the windows one above the other, each showing its
# file list; Ctrl+F6, Ctrl+Tab and Ctrl+Shift+Tab go from one to the other
# and Ctrl+F4 closes the active one.
source "$(dirname "$0")/lib.sh"

make_drive
start_skylark

geometry=$(xwininfo -id "$SK_WIN" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
[ "$geometry" = "1024x768+0+0" ] || sk_fail "without a window manager the main window is at $geometry, not over the screen"

sk_key ctrl+n
sk_find_window '^Skylark - Wren2$' >/dev/null || sk_fail "Ctrl+N opened no Wren2"
sk_key alt+w t
sk_shot 1-tiled
# Both file lists show at the right of their windows; in the middle of each
# band is the browser, where windows side by side would have shown a list.
white='rgb(255,255,255)'
expect_ge "the upper window shows its file list" "$(color_pixels 1-tiled 200x150+790+150 "$white")" 20000
expect_ge "the lower window shows its file list" "$(color_pixels 1-tiled 200x150+790+490 "$white")" 20000
expect_le "the upper window is as wide as the area" "$(color_pixels 1-tiled 60x150+420+150 "$white")" 100
expect_le "the lower window is as wide as the area" "$(color_pixels 1-tiled 60x150+420+490 "$white")" 100

# The document-window keys, told by the main window's caption.
caption_after() {
  sk_key "$1"
  local name
  name=$(xdotool getwindowname "$SK_WIN")
  [ "$name" = "Skylark - $2" ] || sk_fail "after $1 the caption is '$name', not 'Skylark - $2'"
}
caption_after ctrl+F6 Wren1
caption_after ctrl+Tab Wren2
caption_after ctrl+shift+Tab Wren1
caption_after ctrl+F4 Wren2
caption_after ctrl+F6 Wren2
sk_shot 2-closed
expect_le "Ctrl+F4 closed the lower window" "$(color_pixels 2-closed 200x150+790+490 "$white")" 100

sk_exit_cleanly
echo "tile: all checks passed; screenshots in $WORK"
