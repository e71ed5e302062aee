#!/usr/bin/env bash
# Properties and Open Terminal Here in the real program, from the context
# menus. The program first runs as an unprivileged user (root reads every
# directory whatever its permission bits) with SKYLARK_NO_MESSAGE_BOXES, so
# that each window of facts is written to its stderr once its count ended:
# a directory with its branch counted (a directory below that cannot be
# read among it), a file, a symbolic link and an entry whose status cannot
# be read. Then it runs as it ships: the Properties window shows, and a
# terminal of the test's own starts in the directory.
source "$(dirname "$0")/lib.sh"


drive="$WORK/drive"
rm -rf "$drive"
mkdir -p "$drive/tree/one/two" "$drive/shut" "$drive/locked"
printf 'hello\n' >"$drive/plain.txt"
chmod 0644 "$drive/plain.txt"
ln -s plain.txt "$drive/link.txt"
head -c 1000 /dev/zero >"$drive/tree/x.bin"
head -c 24 /dev/zero >"$drive/tree/one/y"
: >"$drive/tree/one/two/z"
: >"$drive/shut/secret.txt"
: >"$drive/locked/hidden"
chmod 0744 "$drive/shut"   # names can be read, their status cannot
chmod 0700 "$drive/locked" # cannot be read at all
export SKYLARK_DRIVE_C=$drive

stderr_has() { grep -qF -- "$1" "$WORK/stderr.txt"; }
expect_stderr() {
  sk_wait_until "$1: '$2' in stderr" 30 stderr_has "$2"
}

# --- As an unprivileged user, the facts on stderr -------------------------
if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
  # The X server's cookie, where there is one, for the other user too.
  auth=
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    cp "$XAUTHORITY" "$WORK/xauthority"
    chown 65534 "$WORK/xauthority"
    auth="XAUTHORITY=$WORK/xauthority"
  fi
  cat >"$WORK/as-nobody.sh" <<SH
#!/bin/sh
exec setpriv --reuid=65534 --regid=65534 --clear-groups env $auth XDG_RUNTIME_DIR= HOME=/nonexistent "$SKYLARK" "\$@"
SH
  chmod +x "$WORK/as-nobody.sh"
  real_skylark=$SKYLARK
  SKYLARK="$WORK/as-nobody.sh"
  SKYLARK_NO_MESSAGE_BOXES=1 TERMINAL=/nonexistent/terminal PATH=/usr/bin:/bin start_skylark
  SKYLARK=$real_skylark

  # The browser's menu on C:: the directory's branch is counted.
  sk_key shift+F10
  sk_key r
  expect_stderr "Properties of C:" "Counted: "
  expect_stderr "the directory's type" "Type: Directory"
  expect_stderr "the files and directories below C:" \
    "Contents: 6 files, 5 directories (1 directory below could not be read)"
  expect_stderr "the bytes below C:" "Total size: 1030 bytes (1.0 KiB)"

  # The file list's menu on the link, then on the file.
  sk_key F6
  sk_key End
  sk_key Home
  sk_key Menu
  sk_key r
  expect_stderr "Properties of the link" "Type: Symbolic link to plain.txt"
  sk_key Down
  sk_key Menu
  sk_key r
  expect_stderr "Properties of the file" "Type: Regular file"
  expect_stderr "the file's size" "Size: 6 bytes"
  expect_stderr "the file's permissions" "Permissions: rw-r--r--  (0644)"
  expect_stderr "the file's owner" "Owner: root (0)"

  # A name whose status cannot be read: every field blank, with the reason.
  sk_key F6 Right Down
  sk_key F6
  sk_key ctrl+a
  sk_key Menu
  sk_key r
  expect_stderr "Properties of the unreadable entry" "Path: $drive/shut/secret.txt"
  expect_stderr "the unreadable entry's type" "Type:  (Permission denied)"
  expect_stderr "the unreadable entry's size" "Size:  (Permission denied)"

  # No terminal to be found: a message says so.
  sk_key Menu
  sk_key t
  expect_stderr "no terminal" "No terminal was found: TERMINAL names \"/nonexistent/terminal\""
  sk_exit_cleanly
else
  echo "properties: cannot drop privileges; the unprivileged part is left out"
fi

# --- As it ships: the window, and a terminal in the directory -------------
cat >"$WORK/terminal.sh" <<SH
#!/bin/sh
pwd >"$WORK/terminal-cwd.txt"
echo "\$#" >>"$WORK/terminal-cwd.txt"
SH
chmod +x "$WORK/terminal.sh"
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SH
#!/bin/sh
echo "\$1" >"$WORK/opened.txt"
SH
chmod +x "$WORK/bin/xdg-open"
rm -f "$WORK/terminal-cwd.txt" "$WORK/opened.txt"
PATH="$WORK/bin:$PATH" TERMINAL="$WORK/terminal.sh" start_skylark
sk_key Right
sk_key shift+F10
sk_key t
sk_wait_until "the terminal started" 30 test -s "$WORK/terminal-cwd.txt"
[ "$(cat "$WORK/terminal-cwd.txt")" = "$drive/locked
0" ] || sk_fail "the terminal did not start in the directory, without arguments: $(cat "$WORK/terminal-cwd.txt")"

sk_key Menu
sk_key r
props=$(sk_find_window '^Properties$') || sk_fail "no Properties window"
sk_settle
sk_shot 1-properties
sk_wait_until "the keyboard focus on the Properties window" 30 sk_give_focus "$props"
xdotool key --clearmodifiers Escape
gone() { ! xdotool search --onlyvisible --name '^Properties$' >/dev/null 2>&1; }
sk_wait_until "the Properties window closed by Escape" 30 gone
sk_wait_until "the keyboard focus back on Skylark" 30 sk_give_focus "$SK_WIN"
sk_responsive || sk_fail "the program stopped answering after Properties"

# Open, from the file list's menu, opens the file as Enter does (with an
# opener of the test's own on PATH).
sk_key F6
sk_key ctrl+a
sk_key Menu
sk_key o
sk_wait_until "the opener started" 30 test -s "$WORK/opened.txt"
[ "$(cat "$WORK/opened.txt")" = "$drive/locked/hidden" ] || sk_fail "Open opened $(cat "$WORK/opened.txt")"

sk_exit_cleanly
echo "properties: all checks passed; screenshots in $WORK"
