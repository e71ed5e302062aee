#!/usr/bin/env bash
# The real program where the kernel refuses every inotify watch: it runs in
# a user namespace of its own whose max_inotify_watches is 0 (the machine's
# limits stay as they are). The status bar says that changes on disk are
# not followed, and F5 still shows a directory made on disk.
source "$(dirname "$0")/lib.sh"

if ! unshare -U --map-current-user sh -c 'echo 0 >/proc/sys/user/max_inotify_watches' 2>/dev/null; then
  echo "watch_limit: no user namespace with a watch limit of its own can be made here; skipped"
  exit 77
fi

# Regions of the 1024 x 768 screen: the status bar's message, the browser's
# right column.
status_band=600x18+2+748
right_column=260x500+460+100

real=$SKYLARK
SKYLARK="$WORK/skylark-without-watches"
cat >"$SKYLARK" <<WRAPPER
#!/bin/sh
exec unshare -U --map-current-user sh -c 'echo 0 >/proc/sys/user/max_inotify_watches && exec "\$0" "\$@"' "$real" "\$@"
WRAPPER
chmod +x "$SKYLARK"

make_drive
start_skylark

# "Ready" darkens a few dozen pixels of the band; the notice, a long line,
# many hundreds.
told() {
  sk_shot 1-told
  [ "$(dark_pixels 1-told "$status_band")" -gt 600 ]
}
sk_wait_until "the status bar to tell that changes on disk are not followed" 30 told

mkdir "$drive/alpha"
sk_key F5
shown() {
  sk_shot 2-refreshed
  [ "$(diff_pixels 2-refreshed 1-told "$right_column")" -gt 20 ]
}
sk_wait_until "F5 to show the directory made on disk" 30 shown

sk_responsive || sk_fail "the program stopped answering"
sk_exit_cleanly
echo "watch_limit: all checks passed; screenshots in $WORK"
