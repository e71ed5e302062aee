#!/usr/bin/env bash
# A drive C: that is missing or is no directory: the program still starts,
# says why in one line on standard error, and ends cleanly by File Exit.
source "$(dirname "$0")/lib.sh"

echo "not a directory" >"$WORK/plain"
for root in "$WORK/missing" "$WORK/plain"; do
  export SKYLARK_DRIVE_C=$root
  start_skylark
  sk_settle
  lines=$(grep -c '^skylark: ' "$WORK/stderr.txt" || true)
  [ "$lines" -eq 1 ] || sk_fail "$root: $lines lines of ours on stderr: $(cat "$WORK/stderr.txt")"
  grep -qF "skylark: Drive C: ($root) cannot be read: " "$WORK/stderr.txt" \
    || sk_fail "$root: the line does not name the drive: $(cat "$WORK/stderr.txt")"
  sk_exit_cleanly
done
echo "bad_drive: all checks passed"
