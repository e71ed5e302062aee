# Shared by the end-to-end scenarios: start the program on the virtual
# display, find its windows, send keys, take and measure screenshots.
# Every scenario runs under `xvfb-run -s "-screen 0 1024x768x24"`, so the
# layout below is that of a 1024 x 768 screen with no window manager.

set -euo pipefail

binary=${1:?usage: scenario.sh path/to/skylark artefact-dir}
artefacts=${2:?usage: scenario.sh path/to/skylark artefact-dir}
mkdir -p "$artefacts"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Drive C: of the session: three directories without files, two files at the top.
make_drive() {
  drive="$artefacts/drive"
  rm -rf "$drive"
  mkdir -p "$drive/first" "$drive/second" "$drive/third/inner"
  echo "Skylark fixture" >"$drive/readme.txt"
  echo "more" >"$drive/notes.txt"
  export SKYLARK_DRIVE_C=$drive
}

start_skylark() {
  export XDG_CONFIG_HOME="$artefacts/config"
  "$binary" "$@" 2>"$artefacts/stderr.log" &
  pid=$!
  trap 'if [ -n "$pid" ]; then kill $pid 2>/dev/null || true; fi' EXIT
  window=$(wait_for_window '^Skylark - Wren1$') || fail "no window titled 'Skylark - Wren1'"
  # No window manager gives the focus: the main window takes it here.
  for _ in $(seq 10); do
    xdotool windowfocus --sync "$window" 2>/dev/null && break
    sleep 0.3
  done
  settle
}

# The id of the first window whose name matches, waiting up to 20 s.
wait_for_window() {
  for _ in $(seq 100); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Lets the program handle what it was sent and repaint.
settle() { sleep "${SETTLE:-1.5}"; }

key() {
  xdotool key --clearmodifiers "$@"
  settle
}

shot() {
  import -window root "$artefacts/$1.png"
  echo "$artefacts/$1.png"
}

# Pixels that differ between two screenshots inside a region WxH+X+Y.
diff_pixels() {
  compare -metric AE "$artefacts/$1.png[$3]" "$artefacts/$2.png[$3]" null: 2>&1 | cut -d' ' -f1 || true
}

# Pixels of a region darker than mid-grey.
dark_pixels() {
  convert "$artefacts/$1.png[$2]" -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of a region in one exact colour.
color_pixels() {
  convert "$artefacts/$1.png[$2]" -fill black +opaque "$3" -fill white -opaque "$3" -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info:
}

# The exit status of the program once it has ended, waiting up to 20 s.
wait_exit() {
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      pid=
      echo "$status"
      return 0
    fi
    sleep 0.2
  done
  echo timeout
}

expect_ge() { [ "$2" -ge "$3" ] || fail "$1: $2 < $3"; }
expect_le() { [ "$2" -le "$3" ] || fail "$1: $2 > $3"; }
