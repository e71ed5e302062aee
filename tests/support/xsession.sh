# Pieces for driving the real program in an X display (Xvfb) with xdotool;
# sourced by the end-to-end scripts. Expects SKYLARK (the binary) and WORK
# (a scratch directory) to be set; the program's stderr goes to
# $WORK/stderr.txt. Every piece is safe under `set -euo pipefail`.

sk_fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program with the current environment; sets SK_PID.
sk_start() {
  "$SKYLARK" "$@" 2>"$WORK/stderr.txt" &
  SK_PID=$!
}

# Waits for the main window (caption starting with "Skylark") and gives it
# the keyboard focus; sets SK_WIN.
sk_wait_window() {
  SK_WIN=
  for _ in $(seq 150); do
    SK_WIN=$(xdotool search --name '^Skylark' 2>/dev/null | head -1 || true)
    [ -n "$SK_WIN" ] && break
    kill -0 "$SK_PID" 2>/dev/null || sk_fail "the program ended before it showed a window"
    sleep 0.2
  done
  [ -n "$SK_WIN" ] || sk_fail "no window appeared"
  sleep 1
  xdotool windowfocus --sync "$SK_WIN"
  sleep 0.5
}

# Keys to the focused window, then time for the paint (animations included).
sk_key() {
  xdotool key --clearmodifiers --delay 80 "$@"
  sleep "${SK_SETTLE:-1}"
}

sk_shot() { import -window root "$WORK/$1.png"; }

# Whether the program still answers: its window is there and its caption readable.
sk_responsive() {
  kill -0 "$SK_PID" 2>/dev/null || return 1
  xdotool getwindowname "$SK_WIN" >/dev/null 2>&1
}

# CPU seconds (user + system) the program has used so far, in clock ticks.
sk_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$SK_PID/stat"; }

# File, Exit; waits for the end and checks the exit status and that the
# sanitizers reported nothing.
sk_exit_cleanly() {
  xdotool windowfocus --sync "$SK_WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers x
  local status=0
  for _ in $(seq 150); do
    kill -0 "$SK_PID" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$SK_PID" 2>/dev/null; then
    kill "$SK_PID"
    sk_fail "File Exit did not end the program"
  fi
  wait "$SK_PID" || status=$?
  [ "$status" -eq 0 ] || sk_fail "exit status $status; stderr: $(tail -20 "$WORK/stderr.txt")"
  if grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$WORK/stderr.txt"; then
    sk_fail "sanitizer report in stderr"
  fi
}
