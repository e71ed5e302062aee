#!/usr/bin/env bash
# Paths leave the real program: Ctrl+C and Ctrl+Insert in the browser and
# in the file list (read back from the clipboard with xclip), the context
# menus (a right-click on a name, the Menu key, Shift+F10), and a drag of
# the selected rows onto a drop receiver of the test's own.
#     copy_paths.sh SKYLARK WORK DROP_RECEIVER
source "$(dirname "$0")/lib.sh"
RECEIVER=${3:?usage: copy_paths.sh skylark artefact-dir drop-receiver}


# With two entries in a column of the 1024 x 768 screen's browser, they sit
# at these heights; the right column's names start near this x position.
upper_y=269
right_x=550

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/alpha" "$drive/beta"
echo one >"$drive/a file.txt"
echo two >"$drive/b.txt"
export SKYLARK_DRIVE_C=$drive
start_skylark

clip() { xclip -o -selection clipboard -t "$1" 2>/dev/null || true; }
clip_is() { [ "$(clip "$1")" = "$2" ]; }
# Puts a mark of our own on the clipboard, so that a copy that does not
# happen shows.
mark_clipboard() {
  printf 'mark' | xclip -i -selection clipboard
  sk_wait_until "the mark on the clipboard" 30 clip_is UTF8_STRING mark
}
expect_clip() {
  sk_wait_until "$1: the clipboard's $2 to be '$3'" 30 clip_is "$2" "$3"
}
cr=$'\r'
# Each step of the pointer waits until the program has taken it (so that a
# drag has begun before the button goes up over the receiver).
pointer() {
  local before
  before=$(sk_run_ns)
  xdotool "$@"
  sk_wait_until "the program to take the pointer's $*" 30 sk_ran_since "$before"
}

# The browser stands at C:, the drive's directory.
mark_clipboard
sk_key ctrl+c
expect_clip "Ctrl+C in the browser" text/plain "$drive"
expect_clip "Ctrl+C in the browser" text/uri-list "file://$drive$cr"

# The toolbar's Copy button (the sixth slot: New, Open, Save, Cut, Copy).
mark_clipboard
pointer mousemove 112 32 click 1
expect_clip "the toolbar's Copy in the browser" UTF8_STRING "$drive"
sk_wait_until "the keyboard focus back on Skylark" 30 sk_give_focus "$SK_WIN"

sk_key Right
mark_clipboard
sk_key ctrl+Insert
expect_clip "Ctrl+Insert in the browser" UTF8_STRING "$drive/alpha"
sk_key Left

# The file list: nothing selected copies nothing; every row selected
# copies both files, in the list's order.
sk_key F6
mark_clipboard
sk_key ctrl+c
expect_clip "Ctrl+C with no file selected" UTF8_STRING mark
sk_key ctrl+a
sk_key ctrl+c
expect_clip "Ctrl+C on the selected files" text/plain "$drive/a file.txt
$drive/b.txt"
expect_clip "Ctrl+C on the selected files" text/uri-list "file://$drive/a%20file.txt$cr
file://$drive/b.txt$cr"

# The Menu key on the file list: Copy Path, of the one file selected.
sk_key End Home
mark_clipboard
sk_key Menu
sk_shot 1-list-menu
sk_key c
expect_clip "the file list's menu, Copy Path" UTF8_STRING "$drive/a file.txt"

# Shift+F10 in the browser: the menu of the current directory.
sk_key F6
mark_clipboard
sk_key shift+F10
sk_shot 2-browser-menu
sk_key c
expect_clip "the browser's menu (Shift+F10), Copy Path" UTF8_STRING "$drive"

# A right-click on a name on the right: the menu of that directory.
mark_clipboard
pointer mousemove "$right_x" "$upper_y" click 3
sk_settle
sk_shot 3-right-click
sk_key c
expect_clip "the browser's menu on alpha, Copy Path" UTF8_STRING "$drive/alpha"

# A drag of the selected row onto the receiver: the paths, copying only.
"$RECEIVER" "$WORK/dropped.txt" 40 560 300 150 &
receiver_pid=$!
receiver_shown() { xdotool search --onlyvisible --name '^Drop receiver$' >/dev/null 2>&1; }
sk_wait_until "the drop receiver's window" 30 receiver_shown
sk_wait_until "the keyboard focus back on Skylark" 30 sk_give_focus "$SK_WIN"
sk_key F6
sk_key End
# End selects the last row; the drag starts on it (a click first would
# make a double-click of the press) and goes down to the receiver.
row_y=$((106 + 20))
pointer mousemove 820 "$row_y" mousedown 1
for step in $(seq 1 12); do
  pointer mousemove $((820 - step * 55)) $((row_y + step * 40))
done
pointer mousemove 150 630
pointer mousemove 160 635
xdotool mouseup 1
sk_wait_until "the drop" 30 test -s "$WORK/dropped.txt"
wait "$receiver_pid" || true
cat "$WORK/dropped.txt"
grep -qx 'possible=copy' "$WORK/dropped.txt" || sk_fail "the drag offers more than copying: $(cat "$WORK/dropped.txt")"
grep -qx "text=$drive/b.txt" "$WORK/dropped.txt" || sk_fail "the drag's text is not the file's path"
grep -q "uri-list=file://$drive/b.txt" "$WORK/dropped.txt" || sk_fail "the drag's uri-list is not the file's"
[ -f "$drive/b.txt" ] || sk_fail "the dragged file is gone"

sk_wait_until "the keyboard focus back on Skylark" 30 sk_give_focus "$SK_WIN"
sk_settle
sk_exit_cleanly
echo "copy_paths: all checks passed; screenshots in $WORK"
