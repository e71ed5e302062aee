#!/usr/bin/env bash
# One end-to-end scenario of the real program in the X display that
# with-xvfb.sh made: drive.sh <scenario> <skylark binary> <pixel checker>.
set -euo pipefail
scenario=$1
export SKYLARK=$2
check=$3
WORK=$(mktemp -d /tmp/skylark-e2e-XXXXXX)
export WORK
source "$(dirname "$0")/../support/xsession.sh"
trap 'sk_stop; rm -rf "$WORK"' EXIT

drive=$WORK/drive
export SKYLARK_DRIVE_C=$drive

# The subdirectories of a directory in the order the drive reports them: by
# name without regard to case, ties by bytes (the names here are ASCII).
subdirs() {
  ls -f -1 "$1" | LC_ALL=C sort -f | while IFS= read -r n; do
    if [ "$n" != . ] && [ "$n" != .. ] && [ -d "$1/$n" ]; then echo "$n"; fi
  done
}
files() { find "$1" -mindepth 1 -maxdepth 1 ! -type d | wc -l; }

expect_rows() { # <png> <directory>
  local shown; shown=$("$check" listrows "$WORK/$1.png")
  [ "$shown" -eq "$(files "$2")" ] || sk_fail "$1: the list shows $shown rows, $2 holds $(files "$2") files"
  echo "ok: $1: the list shows the $shown files of ${2#$drive}"
}

two_branches() {
  mkdir -p "$drive/A/X" "$drive/B/Y"
  touch "$drive/root-1.txt" "$drive/root-2.txt" "$drive/A/a-1" "$drive/A/a-2" "$drive/A/a-3"
}

# Wait until the program has been idle (no CPU used) for two seconds.
wait_idle() {
  for _ in $(seq 120); do
    [ "$(sk_ticks_during 2)" -le 10 ] && return 0
  done
  sk_fail "the program never came to rest"
}

case $scenario in
picture)
  two_branches
  first=$(subdirs "$drive" | sed -n 1p); second=$(subdirs "$drive" | sed -n 2p)
  sk_start; sk_wait_window
  sk_shot start
  "$check" browser "$WORK/start.png" 1 0
  "$check" command "$WORK/start.png"
  expect_rows start "$drive"
  sk_key Right; sk_shot right
  "$check" browser "$WORK/right.png" 2 0
  expect_rows right "$drive/$first"
  sk_key Down; sk_shot down
  "$check" browser "$WORK/down.png" 2 1
  expect_rows down "$drive/$second"
  sk_key Left; sk_shot left
  "$check" browser "$WORK/left.png" 1 0
  expect_rows left "$drive"
  sk_exit_cleanly
  ;;
new_window)
  two_branches
  sk_start; sk_wait_window
  sk_key Right; sk_shot first
  "$check" browser "$WORK/first.png" 2 0
  # Window, New Window: the new window, maximised over the first, starts
  # at the drive while the first stays inside it.
  sk_key alt+w
  sk_key n
  busy=$(sk_ticks_during 3)
  [ "$busy" -le 15 ] || sk_fail "still busy with two windows: $busy ticks in 3 s"
  echo "ok: two windows at rest ($busy ticks of CPU in 3 s)"
  sk_shot rest-1; sleep 1; sk_shot rest-2
  "$check" same "$WORK/rest-1.png" "$WORK/rest-2.png"
  "$check" browser "$WORK/rest-2.png" 1 0
  expect_rows rest-2 "$drive"
  sk_exit_cleanly
  ;;
print)
  two_branches
  export SKYLARK_PRINT_TO_PDF=$WORK/page.pdf
  sk_start; sk_wait_window
  sk_key ctrl+p
  # The PDF is whole once its trailer is written.
  sk_wait_until "File Print to write the whole PDF" 30 grep -q '%%EOF' "$WORK/page.pdf"
  pdftoppm -png -r 50 -singlefile "$WORK/page.pdf" "$WORK/page"
  "$check" printed "$WORK/page.png"
  sk_exit_cleanly
  ;;
preview)
  two_branches
  sk_start; sk_wait_window
  sk_key alt+f
  sk_key v
  preview=$(xdotool search --name '^Print Preview' 2>/dev/null | head -1 || true)
  [ -n "$preview" ] || sk_fail "File, Print Preview opened no preview"
  echo "ok: print preview open"
  sk_shot preview
  xdotool windowfocus --sync "$preview" 2>/dev/null || true
  sk_key Escape
  xdotool search --name '^Print Preview' >/dev/null 2>&1 && sk_fail "Escape did not close the preview"
  echo "ok: print preview closed"
  sk_responsive || sk_fail "not responsive after the preview"
  sk_key Right; sk_shot after-preview
  "$check" browser "$WORK/after-preview.png" 2 0
  sk_exit_cleanly
  ;;
hostile)
  n=$drive/names
  for name in '&' 'a&b' '%s%n%x' $'line\nbreak' $'tab\there' $'\xff\xfe-not-utf8' $'caf\xc3\xa9-\xe9' \
      "$(printf 'n%.0s' $(seq 255))" 'back\slash' '..\..' '*.*' '?' 'C:' ' leading blank' 'trailing blank ' \
      '.leading dot' 'trailing dot.' '...'; do
    mkdir -p "$n/$name/inner"; echo x > "$n/$name/$name"
  done
  s=$drive/special
  mkdir -p "$s" "$drive/many-files" "$drive/many-dirs"
  mkfifo "$s/fifo"
  python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$s/socket" 2>/dev/null || true
  ln -s does-not-exist "$s/broken link"; ln -s loop "$s/loop"; ln -s / "$s/root-link"
  truncate -s 5000000000 "$s/sparse"
  for t in -11644473600 -1 2177452800 4102444800; do touch "$s/written $t"; touch -d "@$t" "$s/written $t"; done
  (cd "$drive/many-files" && seq -f 'f%06g' 0 99999 | xargs touch)
  (cd "$drive/many-dirs" && seq -f 'd%05g' 0 9999 | xargs mkdir)
  sk_start; sk_wait_window
  # A stroll of 300 arrow keys, the same every run, leaning downward.
  keys=()
  RANDOM=4242
  arrows=(Left Up Right Right Down Down)
  for _ in $(seq 300); do keys+=("${arrows[RANDOM % 6]}"); done
  xdotool key --clearmodifiers --delay 40 "${keys[@]}"
  wait_idle
  sk_responsive || sk_fail "not responsive after the walk"
  xdotool search --name '^Skylark' >/dev/null || sk_fail "the window is gone"
  echo "ok: responsive after ${#keys[@]} keys on the hostile drive"
  sk_shot hostile
  sk_exit_cleanly
  ;;
*)
  sk_fail "unknown scenario $scenario"
  ;;
esac
echo "PASS: $scenario"
