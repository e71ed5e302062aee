# Driving the real program in an X display (Xvfb, no window manager) with
# xdotool; sourced by the end-to-end suites (tests/e2e, tests/e2e_proof).
# Expects SKYLARK (the binary) and WORK (the directory for screenshots,
# the program's stderr, $WORK/stderr.txt, and its settings) to be set.
# Every piece is safe under `set -euo pipefail`, and every
# step waits for what it checks (see sk_wait_until and sk_settle).

SK_PID=
SK_WIN=

# The program runs on the X display, and keeps its settings in the scratch
# directory.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$WORK/config
# The program's texts in English, whatever the developer's own language
# (a test of another language sets LANG itself).
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

sk_fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/kill_own.sh"

# Starts the program with the current environment; sets SK_PID.
sk_start() {
  "$SKYLARK" "$@" 2>"$WORK/stderr.txt" &
  SK_PID=$!
}

# Ends the program if it is still running; for the callers' EXIT traps.
sk_stop() {
  sk_kill_own "$SK_PID"
}

# Every wait of the suites is for a condition, polled; none waits for a
# fixed time. How long a condition may take before the test fails is its
# base time scaled by SK_WAIT_SCALE: higher under Valgrind (the suites that
# run it set it) and on slow machines (fewer than four processors double it).
if [ -z "${SK_WAIT_SCALE:-}" ]; then
  SK_WAIT_SCALE=1
  [ "$(nproc)" -ge 4 ] || SK_WAIT_SCALE=2
fi

# Seconds a condition with base time $1 may take.
sk_timeout() { echo $(($1 * SK_WAIT_SCALE)); }

# Polls the command until it succeeds; fails the test, naming what it waited
# for ($1), once the scaled time $2 (seconds, default 30) has passed.
sk_wait_until() {
  local what=$1 base=$2
  shift 2
  local deadline=$((SECONDS + $(sk_timeout "$base")))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || sk_fail "timed out after $(sk_timeout "$base") s waiting for $what"
    sleep 0.05
  done
}

# Nanoseconds every thread of the program has run so far: it grows as soon
# as the program takes an event, however little work that is.
sk_run_ns() {
  cat "/proc/$SK_PID"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n + 0 }'
}

sk_picture() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32; }

# Waits until the screen's picture has stopped changing: two captures alike,
# with the program using no processor time between them (a transition that
# runs inside one paint uses it all the while).
sk_settle() {
  local deadline=$((SECONDS + $(sk_timeout 30))) picture previous= ticks previous_ticks=
  while :; do
    kill -0 "$SK_PID" 2>/dev/null || sk_fail "the program ended while the test waited for its picture"
    ticks=$(sk_cpu_ticks)
    picture=$(sk_picture)
    if [ "$picture" = "$previous" ] && [ "$ticks" = "$previous_ticks" ] && [ "$ticks" = "$(sk_cpu_ticks)" ]; then
      return 0
    fi
    previous=$picture
    previous_ticks=$ticks
    [ "$SECONDS" -lt "$deadline" ] || sk_fail "the picture did not settle within $(sk_timeout 30) s"
    sleep 0.05
  done
}

# The id of the first shown window whose name matches; fails at once when the
# program has ended, and after the scaled 30 s when no such window came.
sk_find_window() {
  local id deadline=$((SECONDS + $(sk_timeout 30)))
  while :; do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$SK_PID" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

sk_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
sk_give_focus() {
  timeout 2 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
  sk_has_focus "$1"
}

# Waits for the main window (name matching $1, by default any caption
# starting with "Skylark"), gives it the keyboard focus, which no window
# manager gives here, and waits until it is drawn; sets SK_WIN.
sk_wait_window() {
  local pattern=${1:-^Skylark}
  if ! SK_WIN=$(sk_find_window "$pattern"); then
    kill -0 "$SK_PID" 2>/dev/null || sk_fail "the program ended before it showed a window"
    sk_fail "no window named '$pattern' appeared"
  fi
  sk_wait_until "the keyboard focus on window '$pattern'" 30 sk_give_focus "$SK_WIN"
  sk_settle
}

# Keys to the focused window; waits until the program has taken them and
# its picture has settled.
sk_key() {
  local before
  before=$(sk_run_ns)
  xdotool key --clearmodifiers --delay 80 "$@"
  sk_wait_until "the program to take the keys $*" 30 sk_ran_since "$before"
  sk_settle
}
sk_ran_since() { [ "$(sk_run_ns)" != "$1" ]; }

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
  local before
  before=$(sk_popups)
  xdotool key --clearmodifiers alt+f
  sk_wait_until "the File menu to open" 30 sk_popup_opened "$before"
  xdotool key --clearmodifiers x
  sk_wait_clean_end "File Exit"
}

# How many windows the program shows (a menu that opens is one more).
sk_popups() { xdotool search --onlyvisible --pid "$SK_PID" 2>/dev/null | wc -l; }
sk_popup_opened() { [ "$(sk_popups)" -gt "$1" ]; }
sk_ended() { ! kill -0 "$SK_PID" 2>/dev/null; }

# Waits (scaled 30 s) for the program to end after $1 asked it to, and
# checks the exit status and that the sanitizers reported nothing.
sk_wait_clean_end() {
  local status=0 deadline=$((SECONDS + $(sk_timeout 30)))
  until sk_ended || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
  if kill -0 "$SK_PID" 2>/dev/null; then
    sk_kill_own "$SK_PID"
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
