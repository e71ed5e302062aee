#!/usr/bin/env bash
# The command pane's keys in the real program: F10 then a key from the
# browser and the file list, the answers of the write commands and of a
# key no command has in the status bar (read from the AT-SPI bus), F1's
# keys window, F7's viewer on a text file, a binary file and a sparse
# 10 GiB file, the filter, the tags, a branch with a link that loops
# back, and the list printed to a PDF file. Runs under xvfb-run and
# dbus-run-session.
source "$(dirname "$0")/lib.sh"

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/alpha" "$drive/beta"
printf 'first line of the notes\nsecond line\n' >"$drive/alpha/notes.txt"
printf 'caf\xe9 in Latin-1\n' >"$drive/alpha/latin1.txt"
printf 'ELF\0\1\2\3binary' >"$drive/alpha/tool.bin"
truncate -s 10G "$drive/alpha/zz-huge.img"
mkdir -p "$drive/alpha/sub/deeper"
printf 'deep\n' >"$drive/alpha/sub/deeper/deep.txt"
ln -s .. "$drive/alpha/sub/loop"
export SKYLARK_DRIVE_C=$drive

start_accessibility_bus

status_matches() {
  local texts
  texts=$(/usr/bin/python3 "$(dirname "$0")/status_text.py" 2>/dev/null) || return 1
  grep -qE -- "$1" <<<"$texts"
}
status_has() {
  local texts
  texts=$(/usr/bin/python3 "$(dirname "$0")/status_text.py" 2>/dev/null) || return 1
  grep -qxF -- "$1" <<<"$texts"
}
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }
main_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$SK_WIN" ]; }

export SKYLARK_PRINT_TO_PDF=$WORK/list.pdf
rm -f "$SKYLARK_PRINT_TO_PDF"
start_skylark
sk_wait_until "the program on the accessibility bus" 30 status_has "Ready"

# From the browser: the prompt, then each answer, and the browser keeps its keys.
sk_key F10
sk_wait_until "F10 prompts in the status bar" 30 status_has "Command: press a key of the command menu, Esc to cancel"
sk_key Escape
sk_wait_until "Esc gives the idle message back" 30 status_has "Ready"
for case in "d|Skylark only reads the file system: Delete is not available." \
  "m|Skylark only reads the file system: Make is not available." \
  "r|Skylark only reads the file system: Rename is not available." \
  "o|Skylark only reads the file system: Oops! is not available." \
  "c|Compare is not available yet." "g|Global is not available yet." "l|Log is not available yet." \
  "z|No command of the menu has the key z."; do
  sk_key F10 "${case%%|*}"
  sk_wait_until "F10 ${case%%|*} says: ${case#*|}" 30 status_has "${case#*|}"
done
# The focus went back to the browser: Right moves into alpha, whose files the list shows.
sk_key Right
sk_shot 1-after-commands

# F1: the keys window, closed by Esc.
sk_key F1
sk_wait_until "F1 shows the keys window" 30 window_shown '^Skylark Keys$'
sk_key Escape
sk_wait_until "Esc closes the keys window" 30 window_gone '^Skylark Keys$'
xdotool windowfocus --sync "$SK_WIN" 2>/dev/null || true

# The file list: F6 to it, F7 views the first file; Down follows the selection.
sk_key F6
sk_key F7
sk_wait_until "F7 views the first file" 30 window_shown '^Autoview - C:\\alpha\\latin1.txt$'
sk_shot 2-latin1
xdotool windowfocus --sync "$SK_WIN" 2>/dev/null || true
for name in notes.txt tool.bin zz-huge.img; do
  sk_key Down
  sk_wait_until "the viewer follows the selection to $name" 30 window_shown "^Autoview - C:\\\\alpha\\\\$name\$"
done
sk_shot 3-huge
expect_ge "the sparse file shows as a hex dump" "$(dark_pixels 3-huge 400x300+100+100)" 1
viewer=$(xdotool search --onlyvisible --name '^Autoview - ' | head -1)
xdotool windowfocus --sync "$viewer" 2>/dev/null || true
sk_key End W
xdotool key --clearmodifiers Escape
sk_wait_until "Esc closes the viewer" 30 window_gone '^Autoview - '
xdotool windowfocus --sync "$SK_WIN" 2>/dev/null || true

# Tags: T on the selected file, I turns every tag over.
sk_key F10 t
sk_wait_until "T counts the tagged file" 30 status_has "1 tagged file, 10737418240 bytes"
sk_key F10 i
sk_wait_until "I turns the tags over" 30 status_has "3 tagged files, 65 bytes"

# Branch: the files below alpha, the link that loops back not followed;
# B again gives the plain list back.
sk_key F10 b
sk_wait_until "B lists the branch" 30 status_matches '^Branch of C:\\alpha: 5 files, [0-9]+ bytes, in 3 directories$'
sk_shot 4-branch
sk_key F10 b
sk_wait_until "B again gives the plain list" 30 status_has "Ready"

# Print: the list of alpha's files, to the PDF file.
pdf_lists() { [ -s "$SKYLARK_PRINT_TO_PDF" ] && pdftotext "$SKYLARK_PRINT_TO_PDF" - 2>/dev/null | grep -qF "$1"; }
sk_key F10 p
sk_wait_until "P prints the list with its directory" 30 pdf_lists 'C:\alpha'
pdf_lists 'notes.txt' || sk_fail "the printed list lacks notes.txt"

# Filespec: *.txt leaves the two text files.
sk_key F10 f
sk_wait_until "F asks for a pattern" 30 window_shown '^Filespec$'
xdotool type --delay 50 '*.txt'
xdotool key --clearmodifiers Return
sk_wait_until "the filter is named in the status bar" 30 status_has "Filespec *.txt: 2 files match"

sk_responsive || sk_fail "the program stopped answering"
sk_exit_cleanly
echo "command_pane: all checks passed; screenshots in $WORK"
