# Sourced by the scripts that start and stop processes of their own (the
# display tests, scripts/with-xvfb.sh).

# Signals process $1 (with signal $2, TERM by default) only while it is a
# child of this shell. A process that ended and was reaped leaves its number
# free, and on a busy machine (pid_max 32768, a storm's tree changer) another
# test's X server or program can have it within seconds.
sk_kill_own() {
  local stat
  [ -n "${1:-}" ] || return 0
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  set -- "$1" "${2:-TERM}" $stat
  [ "$4" = "$$" ] || [ "$4" = "${BASHPID:-$$}" ] || return 0
  kill -s "$2" "$1" 2>/dev/null || true
}
