# Shared by the end-to-end scenarios of this folder: the X session pieces of
# tests/support/xsession.sh, the scenarios' drive C:, and measurements of
# screenshots. Every scenario runs on an X server of its own
# (scripts/with-xvfb.sh, a 1024 x 768 screen with no window manager).

set -euo pipefail

SKYLARK=${1:?usage: scenario.sh path/to/skylark artefact-dir}
WORK=${2:?usage: scenario.sh path/to/skylark artefact-dir}
mkdir -p "$WORK"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
trap sk_stop EXIT

# Drive C: of the session: three directories without files, two files at the top.
make_drive() {
  drive="$WORK/drive"
  rm -rf "$drive"
  mkdir -p "$drive/first" "$drive/second" "$drive/third/inner"
  echo "Skylark fixture" >"$drive/readme.txt"
  echo "more" >"$drive/notes.txt"
  export SKYLARK_DRIVE_C=$drive
}

# The program started, its first window focused.
start_skylark() {
  sk_start "$@"
  sk_wait_window '^Skylark - Wren1$'
}

# Pixels that differ between two screenshots inside a region WxH+X+Y.
diff_pixels() {
  compare -metric AE "$WORK/$1.png[$3]" "$WORK/$2.png[$3]" null: 2>&1 | cut -d' ' -f1 || true
}

# Pixels of a region darker than mid-grey.
dark_pixels() {
  convert "$WORK/$1.png[$2]" -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of a region in one exact colour.
color_pixels() {
  convert "$WORK/$1.png[$2]" -fill black +opaque "$3" -fill white -opaque "$3" -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info:
}

expect_ge() { [ "$2" -ge "$3" ] || sk_fail "$1: $2 < $3"; }
expect_le() { [ "$2" -le "$3" ] || sk_fail "$1: $2 > $3"; }
