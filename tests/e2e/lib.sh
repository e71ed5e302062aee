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

# Drive C: of $1 sibling directories and nothing else, made by one process:
# beside 20,000 of them a transition takes seconds.
make_sibling_drive() {
  drive="$WORK/drive"
  rm -rf "$drive"
  mkdir -p "$drive"
  python3 - "$drive" "$1" <<'PY'
import os, sys
for i in range(int(sys.argv[2])):
    os.mkdir(f"{sys.argv[1]}/sibling-{i:06d}")
PY
  export SKYLARK_DRIVE_C=$drive
}

# A window manager (openbox) on the session, stopped with the program when
# the scenario ends.
start_window_manager() {
  openbox --config-file /dev/null >"$WORK/openbox.txt" 2>&1 &
  WM_PID=$!
  trap 'sk_stop; sk_kill_own "$WM_PID"' EXIT
  sk_wait_until "openbox to start" 30 window_manager_up
}
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Counts from now on the drawings into region $1 of the main window that
# the X server reports (tests/support/damage_count.py)...
start_drawing_count() {
  coproc DAMAGE { exec python3 "$(dirname "${BASH_SOURCE[0]}")/../support/damage_count.py" "$SK_WIN" "$1"; }
  local ready
  read -r ready <&"${DAMAGE[0]}"
  [ "$ready" = ready ] || sk_fail "the drawing counter did not start"
}
# ...until this, which sets `drawings` to their count.
end_drawing_count() {
  eval "exec ${DAMAGE[1]}>&-" # end of its input: it prints the count
  read -r drawings <&"${DAMAGE[0]}"
  wait "$DAMAGE_PID" 2>/dev/null || true
}

# Presses Right and waits until its transition shows on the screen.
right_until_transition_shows() {
  local before
  before=$(sk_picture)
  xdotool key --clearmodifiers Right
  sk_wait_until "the transition after Right to show" 30 picture_changed "$before"
}
picture_changed() { [ "$(sk_picture)" != "$1" ]; }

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

# The accessibility bus, started before the program so that the program
# finds it; stopped with the program when the scenario ends.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  BUS_PID=$!
  trap 'sk_stop; sk_kill_own "$BUS_PID"' EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sk_wait_until "the accessibility bus" 30 accessibility_bus_up
}
accessibility_bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

expect_ge() { [ "$2" -ge "$3" ] || sk_fail "$1: $2 < $3"; }
expect_le() { [ "$2" -le "$3" ] || sk_fail "$1: $2 > $3"; }

# ---- The key storm ----------------------------------------------------------
# The keys a user can press fastest that open, close and switch windows and
# panes and move in them: F6, Shift+F6, Ctrl+Tab, Ctrl+N, Ctrl+F4, typed
# letters, Return and the arrows.
storm_keys=(F6 shift+F6 ctrl+Tab ctrl+n ctrl+F4 a b s t Return Up Down Left Right Down Right)

# A tree to storm in, and an opener that opens nothing (Return on a file in
# the list starts "xdg-open"; the storm must not start real programs).
make_storm_drive() {
  make_drive
  mkdir -p "$drive/alpha/one" "$drive/alpha/two" "$drive/beta/three" "$drive/second/deep/deeper"
  for d in "$drive" "$drive/alpha" "$drive/beta" "$drive/second"; do
    echo x >"$d/a-file.txt"
    echo y >"$d/b-file.txt"
  done
  mkdir -p "$WORK/bin"
  printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/xdg-open"
  chmod +x "$WORK/bin/xdg-open"
  export PATH="$WORK/bin:$PATH"
}

# Another process that makes and removes directories and files in the
# directories the storm lists, without pause; sets CHANGER_PID and counts
# its changes in $WORK/changes. One process does it all: a shell loop would
# start thousands of processes a second and run through the process numbers
# within seconds.
start_tree_changer() {
  python3 - "$WORK/changes" "$drive" "$drive/alpha" "$drive/beta" "$drive/second" "$drive/first" <<'PY' &
import os, shutil, sys
counter, folders = sys.argv[1], sys.argv[2:]
n = 0
while True:
    for d in folders:
        try:
            os.makedirs(f"{d}/storm-{n % 7}", exist_ok=True)
            shutil.rmtree(f"{d}/storm-{(n + 3) % 7}", ignore_errors=True)
            with open(f"{d}/storm-file-{n % 5}", "w") as f:
                f.write(str(n))
            if os.path.exists(f"{d}/storm-file-{(n + 2) % 5}"):
                os.remove(f"{d}/storm-file-{(n + 2) % 5}")
        except OSError:
            pass
        n += 4
    with open(counter, "w") as f:
        f.write(str(n))
PY
  CHANGER_PID=$!
}
stop_tree_changer() {
  if [ -n "${CHANGER_PID:-}" ]; then
    sk_kill_own "$CHANGER_PID"
    wait "$CHANGER_PID" 2>/dev/null || true
    CHANGER_PID=
  fi
}

# Sends $1 storm keys, fifty at a time with a key every millisecond, in an
# order drawn from seed $2; fails as soon as the program has ended.
run_storm() {
  local total=$1 sent=0 batch i
  RANDOM=$2
  while [ "$sent" -lt "$total" ]; do
    batch=()
    for ((i = 0; i < 50 && sent + i < total; i++)); do batch+=("${storm_keys[RANDOM % ${#storm_keys[@]}]}"); done
    xdotool key --clearmodifiers --delay 1 "${batch[@]}"
    sent=$((sent + ${#batch[@]}))
    kill -0 "$SK_PID" 2>/dev/null || sk_fail "the program ended after $sent storm keys: $(tail -30 "$WORK/stderr.txt")"
  done
}
