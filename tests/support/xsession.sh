# Driving the real program in an X display (Xvfb, no window manager) with
# xdotool; sourced by the end-to-end suites (tests/e2e, tests/e2e_proof).
# Expects SKYLARK (the binary) and WORK (the directory for screenshots,
# the program's stderr, $WORK/stderr.txt, and its settings) to be set.
# Every piece is safe under `set -euo pipefail`. SK_SETTLE is how long a key
# is given to be handled and painted (animations included), in seconds.

SK_PID=
SK_WIN=

# The program runs on the X display, and keeps its settings in the scratch
# directory.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$WORK/config

sk_fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program with the current environment; sets SK_PID.
sk_start() {
  "$SKYLARK" "$@" 2>"$WORK/stderr.txt" &
  SK_PID=$!
}

# Ends the program if it is still running; for the callers' EXIT traps.
sk_stop() {
  if [ -n "$SK_PID" ]; then kill "$SK_PID" 2>/dev/null || true; fi
}

sk_settle() { sleep "${SK_SETTLE:-1}"; }

# The id of the first shown window whose name matches, waiting up to 30 s;
# fails at once when the program has ended.
sk_find_window() {
  local id
  for _ in $(seq 150); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$SK_PID" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Waits for the main window (name matching $1, by default any caption
# starting with "Skylark") and gives it the keyboard focus, which no window
# manager gives here; sets SK_WIN.
sk_wait_window() {
  local pattern=${1:-^Skylark}
  if ! SK_WIN=$(sk_find_window "$pattern"); then
    kill -0 "$SK_PID" 2>/dev/null || sk_fail "the program ended before it showed a window"
    sk_fail "no window named '$pattern' appeared"
  fi
  sleep 1
  for _ in $(seq 10); do
    xdotool windowfocus --sync "$SK_WIN" 2>/dev/null && break
    sleep 0.3
  done
  sk_settle
}

# Keys to the focused window, then time for the paint.
sk_key() {
  xdotool key --clearmodifiers --delay 80 "$@"
  sk_settle
}

sk_shot() { import -window root "$WORK/$1.png"; }

# Whether the program still answers: its window is there and its caption readable.
sk_responsive() {
  kill -0 "$SK_PID" 2>/dev/null || return 1
  xdotool getwindowname "$SK_WIN" >/dev/null 2>&1
}

# CPU time (user + system) the program has used so far, in clock ticks.
sk_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$SK_PID/stat"; }

# Clock ticks of CPU the program uses in the next $1 seconds.
sk_ticks_during() {
  local before after
  before=$(sk_cpu_ticks)
  sleep "$1"
  after=$(sk_cpu_ticks)
  echo $((after - before))
}

# File, Exit; waits for the end and checks the exit status and that the
# sanitizers reported nothing.
sk_exit_cleanly() {
  xdotool windowfocus --sync "$SK_WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers x
  sk_wait_clean_end "File Exit"
}

# Waits up to 30 s for the program to end after $1 asked it to, and checks
# the exit status and that the sanitizers reported nothing.
sk_wait_clean_end() {
  local status=0
  for _ in $(seq 150); do
    kill -0 "$SK_PID" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$SK_PID" 2>/dev/null; then
    kill "$SK_PID"
    sk_fail "$1 did not end the program"
  fi
  wait "$SK_PID" || status=$?
  SK_PID=
  [ "$status" -eq 0 ] || sk_fail "exit status $status after $1; stderr: $(tail -20 "$WORK/stderr.txt")"
  if grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$WORK/stderr.txt"; then
    sk_fail "sanitizer report in stderr"
  fi
}

# Asks window $1 to close the way a window manager's close button does (the
# WM_DELETE_WINDOW message of the window's WM_PROTOCOLS), which xdotool
# cannot send.
sk_close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to the size of an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("sk_close_window: cannot open the display")
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, format=32,
                      message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
}
