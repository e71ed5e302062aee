#!/usr/bin/env bash
# A key or a close that comes while a long transition plays (Right beside
# 20,000 directories takes seconds): the key ends the transition at its
# next frame and is then taken as usual, to the picture the same keys give
# with every transition played out; the close ends the program cleanly.
source "$(dirname "$0")/lib.sh"

# The browser's two columns, without the status panel, whose free space
# line changes under the test.
columns=600x560+170+80

drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive"
python3 - "$drive" <<'PY'
import os, sys
for i in range(20000):
    os.mkdir(f"{sys.argv[1]}/sibling-{i:05d}")
PY
export SKYLARK_DRIVE_C=$drive
start_skylark

picture_changed() { [ "$(sk_picture)" != "$1" ]; }

# Presses Right and waits until its transition shows on the screen.
right_until_transition_shows() {
  local before
  before=$(sk_picture)
  xdotool key --clearmodifiers Right
  sk_wait_until "the transition after Right to show" 30 picture_changed "$before"
}

# Drawings of the columns while the command runs and the picture settles.
count_drawings() {
  coproc DAMAGE { exec python3 "$(dirname "$0")/../support/damage_count.py" "$SK_WIN" "$columns"; }
  local ready
  read -r ready <&"${DAMAGE[0]}"
  [ "$ready" = ready ] || sk_fail "the drawing counter did not start"
  "$@" >&2
  sk_settle
  eval "exec ${DAMAGE[1]}>&-" # end of its input: it prints the count
  read -r drawings <&"${DAMAGE[0]}"
  wait "$DAMAGE_PID" 2>/dev/null || true
  echo "$drawings"
}

cut_right_then_down() {
  right_until_transition_shows
  xdotool key --clearmodifiers Down
}

# Down pressed once the transition shows.
cut=$(count_drawings cut_right_then_down)
sk_shot 1-cut
sk_key Left

# The same keys with the transition played out.
full=$(count_drawings sk_key Right)
sk_key Down
sk_shot 2-full
echo "the columns were drawn $cut times with Down during the transition, $full times without"
expect_le "drawings with a key waiting, against half of a full transition's" "$cut" $((full / 2))
expect_le "pixels of the columns unlike the played-out keys'" "$(diff_pixels 1-cut 2-full "$columns")" 0

# A close while the transition plays.
sk_key Left
right_until_transition_shows
sk_close_window "$SK_WIN"
sk_wait_clean_end "a close during a transition"
