#!/usr/bin/env bash
# The X server going away under the running program: it ends with one line
# on standard error and status 1, and writes nothing (its settings file
# stays as it was, and no file appears). Runs its own Xvfb,
# since the scenario kills it.
source "$(dirname "$0")/lib.sh"

XVFB_PID=
stop_all() { sk_stop; sk_kill_own "$XVFB_PID"; }
trap stop_all EXIT

# Without a runtime directory the toolkit warns about it on standard error.
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
rm -rf "$XDG_CONFIG_HOME"

: >"$WORK/display.txt"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display.txt" 2>"$WORK/xvfb.txt" &
XVFB_PID=$!
xvfb_ready() {
  kill -0 "$XVFB_PID" 2>/dev/null || sk_fail "Xvfb did not start: $(cat "$WORK/xvfb.txt")"
  [ "$(wc -l <"$WORK/display.txt")" -ge 1 ]
}
sk_wait_until "Xvfb to start" 30 xvfb_ready
export DISPLAY=:$(head -1 "$WORK/display.txt")

# A settings file as a clean exit would rewrite it (the comment would go).
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Skylark.conf"
mkdir -p "$(dirname "$settings")"
printf '# the user'"'"'s own line\n[Settings]\nPreviewPages=2\n' >"$settings"
config_state() { find "$XDG_CONFIG_HOME" -type f -printf '%p %s %T@\n' | sort; }
before=$(config_state)

make_drive
start_skylark
sk_key Down
sk_kill_own "$XVFB_PID" KILL
XVFB_PID=
sk_wait_until "the program to end without its display" 10 sk_ended
status=0
wait "$SK_PID" || status=$?
SK_PID=
err=$(cat "$WORK/stderr.txt")
echo "exit status $status: $err"
[ "$status" -eq 1 ] || sk_fail "exit status $status, not 1"
[ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || sk_fail "not one line on standard error"
grep -qi display <<<"$err" || sk_fail "the line does not name the display"
[ "$(config_state)" = "$before" ] || sk_fail "the settings changed: $(config_state)"
echo "display_lost: all checks passed"
