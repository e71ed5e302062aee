#!/usr/bin/env bash
# Pointing the program somewhere: directories on the command line, View Go
# To Directory (Ctrl+L) with typing, completion and refusals, Back and
# Forward (Alt+Left, Alt+Right), and View Hidden Entries (Ctrl+H) with its
# setting. Each place reached is checked against the picture of the same
# place reached with the arrow keys.
source "$(dirname "$0")/lib.sh"

# Text typed into the focused window; waits until the program has taken it
# and its picture has settled.
sk_type() {
  local before
  before=$(sk_run_ns)
  xdotool type --delay 80 "$1"
  sk_wait_until "the program to take the text '$1'" 30 sk_ran_since "$before"
  sk_settle
}

# The screen's parts that show where a window stands: the browser without
# the drive's free bytes (which other programs change), the status panel's
# current directory and total, and the file list.
place_regions=(630x95+140+72 768x490+4+170 400x20+8+144 240x580+780+75)
browser_region=768x490+4+170
list_region=240x580+780+75
dialog_region=400x160+312+286

place_diff() {
  local total=0 region
  for region in "${place_regions[@]}"; do
    total=$((total + $(diff_pixels "$1" "$2" "$region")))
  done
  echo "$total"
}
expect_same_place() { expect_le "$1: $2 shows what $3 shows" "$(place_diff "$2" "$3")" 0; }

dialog_open() { xdotool search --onlyvisible --name '^Go To Directory$' >/dev/null 2>&1; }
dialog_closed() { ! dialog_open; }
settings_file() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Skylark.conf"; }

make_drive
mkdir -p "$drive/.hidden"
echo "dot" >"$drive/.dot"

# The places through the keys: the root (.hidden, first, second, third),
# then third/inner.
start_skylark
sk_shot ref-root
for key in Right Down Down Down Right; do sk_key "$key"; done
sk_shot ref-inner
sk_exit_cleanly

# An absolute directory: the window stands in it, with nothing to go back to.
start_skylark "$drive/third/inner"
sk_shot cl-absolute
expect_same_place "skylark DIR" cl-absolute ref-inner
sk_key alt+Left
sk_shot cl-absolute-back
expect_same_place "Alt+Left at the first directory" cl-absolute-back ref-inner
sk_exit_cleanly

# Several arguments, one relative and one that names nothing: a window for
# each directory, one line for the other.
pushd "$drive/third" >/dev/null
sk_start "$drive" inner "$WORK/nowhere/"
popd >/dev/null
sk_wait_window '^Skylark - Wren2$'
sk_shot cl-second
expect_same_place "the relative directory's window" cl-second ref-inner
[ "$(grep -c '^skylark: ' "$WORK/stderr.txt" || true)" -eq 1 ] || sk_fail "lines on stderr: $(cat "$WORK/stderr.txt")"
grep -qxF "skylark: $WORK/nowhere/: No such file or directory" "$WORK/stderr.txt" \
  || sk_fail "the line does not name the directory and the reason: $(cat "$WORK/stderr.txt")"
sk_key ctrl+F6
sk_shot cl-first
expect_same_place "the first window" cl-first ref-root
sk_exit_cleanly

# Only a directory that cannot be used: the program starts at C:.
start_skylark "$WORK/nowhere/"
sk_shot cl-missing
expect_same_place "skylark with a missing directory" cl-missing ref-root
sk_exit_cleanly

# Go To Directory: typing offers the completions in a list, Tab takes the
# first, Enter goes there.
start_skylark
sk_key ctrl+l
sk_wait_until "the Go To Directory dialog" 30 dialog_open
sk_settle
sk_shot goto-open
sk_type th
sk_shot goto-typed
expect_ge "a list of completions below the field" "$(diff_pixels goto-open goto-typed 340x40+322+338)" 200
sk_key Tab
sk_type in
sk_key Tab
sk_key Return
sk_wait_until "the dialog to close after Enter" 30 dialog_closed
sk_settle
sk_shot goto-inner
expect_same_place "Go To third/inner" goto-inner ref-inner

# What is refused keeps the dialog open and says why; Escape leaves it.
sk_key ctrl+l
sk_wait_until "the Go To Directory dialog again" 30 dialog_open
sk_settle
# None of these has a completion, so no list covers the reason.
for bad in /work-nowhere ../../readme.txt /; do
  sk_key ctrl+a
  sk_type "$bad"
  sk_shot goto-typed-bad
  sk_key Return
  dialog_open || sk_fail "Enter on '$bad' closed the dialog"
  sk_shot goto-refused
  expect_ge "the reason '$bad' is refused shows" "$(diff_pixels goto-typed-bad goto-refused "$dialog_region")" 20
done
sk_key Escape
sk_wait_until "the dialog to close after Escape" 30 dialog_closed
sk_settle
sk_shot goto-escaped
expect_same_place "Escape in the dialog" goto-escaped ref-inner

# Back and forward through the window's directories.
sk_key alt+Left
sk_shot back
expect_same_place "Alt+Left" back ref-root
sk_key alt+Right
sk_shot forward
expect_same_place "Alt+Right" forward ref-inner
sk_key alt+Left

# Hidden entries: left out of the columns and the list, kept for the next start.
sk_key ctrl+h
sk_shot hidden-off
expect_ge "Ctrl+H hid .hidden" "$(diff_pixels ref-root hidden-off "$browser_region")" 20
expect_ge "Ctrl+H hid .dot" "$(diff_pixels ref-root hidden-off "$list_region")" 20
sk_exit_cleanly
grep -qx 'HiddenEntries=0' "$(settings_file)" || sk_fail "the setting was not kept: $(cat "$(settings_file)")"

start_skylark
sk_shot hidden-restart
expect_same_place "the next start without hidden entries" hidden-restart hidden-off
sk_key ctrl+h
sk_shot hidden-on
expect_same_place "Ctrl+H again" hidden-on ref-root
sk_exit_cleanly
grep -qx 'HiddenEntries=1' "$(settings_file)" || sk_fail "the setting was not kept: $(cat "$(settings_file)")"
echo "goto: all checks passed; screenshots in $WORK"
