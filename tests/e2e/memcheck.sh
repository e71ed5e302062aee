#!/usr/bin/env bash
# The release program under Valgrind's memcheck, which sees memory faults
# inside the toolkit too (the sanitizers see only the program's own code).
# Four sessions: keys with transitions, New Window, Tile, a Close that
# arrives during a transition and File Exit without a document; File New by
# its accelerator and File Exit with documents; closing the main window.
# Any invalid read or write, use of freed memory, jump on uninitialised
# values or definite leak fails.
# Usage: memcheck.sh path/to/release/skylark artefact-dir suppressions-file
source "$(dirname "$0")/lib.sh"
SUPPRESSIONS=${3:?usage: memcheck.sh skylark artefact-dir suppressions-file}

rm -f "$WORK"/memcheck.*.txt
cat >"$WORK/skylark-memcheck" <<WRAPPER
#!/bin/sh
exec valgrind --tool=memcheck --error-exitcode=99 --child-silent-after-fork=yes \\
  --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \\
  --num-callers=40 --suppressions="$SUPPRESSIONS" --log-file="$WORK/memcheck.%p.txt" "$SKYLARK" "\$@"
WRAPPER
chmod +x "$WORK/skylark-memcheck"
SKYLARK=$WORK/skylark-memcheck

# Prints the report of every session that found something; false if any did.
reports_clean() {
  local bad
  bad=$(grep -L 'ERROR SUMMARY: 0 errors' "$WORK"/memcheck.*.txt 2>/dev/null || true)
  [ -z "$bad" ] && return 0
  cat $bad >&2
  return 1
}
check_reports() { reports_clean || sk_fail "memcheck found errors after $1 (reports above)"; }
# A session that fails on its exit status shows its report too.
trap 'status=$?; stop_tree_changer; sk_stop; [ "$status" -eq 0 ] || reports_clean || true' EXIT

make_drive

start_skylark
sk_key Right
sk_key Left
sk_key Down
sk_key alt+w n
sk_find_window '^Skylark - Wren1$' >/dev/null || sk_fail "New Window lost the caption"
sk_key alt+w t
# File Close while the Right's transition is still to be played.
xdotool key --clearmodifiers --delay 80 Right alt+f c
sk_settle
sk_find_window '^Skylark$' >/dev/null || sk_fail "File Close left a document open"
sk_exit_cleanly
check_reports "the first session"

start_skylark
sk_key ctrl+n
sk_find_window '^Skylark - Wren2$' >/dev/null || sk_fail "Ctrl+N opened no Wren2"
sk_key Down
sk_exit_cleanly
check_reports "File Exit with documents"

start_skylark
sk_key Right
sk_close_window "$SK_WIN"
sk_wait_clean_end "closing the main window"
check_reports "closing the main window"

# The key storm beside a changing tree, shorter than make test's.
make_storm_drive
start_skylark
start_tree_changer
run_storm "${STORM_KEYS:-300}" 26
stop_tree_changer
sk_settle
sk_exit_cleanly
check_reports "the key storm"
echo "memcheck: no errors in $(ls "$WORK"/memcheck.*.txt | wc -l) sessions"
