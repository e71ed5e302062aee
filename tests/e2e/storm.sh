#!/usr/bin/env bash
# A key storm beside a changing tree: STORM_KEYS (default 1,000) keys of
# storm_keys, fifty at a time, while another process makes and removes
# directories and files in the directories on screen. The program must
# survive it with no sanitizer report and end cleanly with File Exit.
source "$(dirname "$0")/lib.sh"
keys=${STORM_KEYS:-1000}
seed=${STORM_SEED:-26}

make_storm_drive
trap 'stop_tree_changer; sk_stop' EXIT
start_skylark
start_tree_changer
started=$SECONDS
run_storm "$keys" "$seed"
stop_tree_changer
sk_settle
echo "storm: $keys keys (seed $seed) in $((SECONDS - started)) s beside $(cat "$WORK/changes" 2>/dev/null || echo 0) changes on disk"
# Whatever the storm left open, File Exit from the main window ends it.
sk_give_focus "$SK_WIN" || true
sk_exit_cleanly
echo "storm: all checks passed"
