#!/usr/bin/env bash
# The program speaks the user's language: under LANG=de_DE.UTF-8 its menu
# bar and its status panel read in German through the AT-SPI bus, under
# LANG=C in English, as they always did. Runs on its own X server
# (with-xvfb.sh) under dbus-run-session.
source "$(dirname "$0")/lib.sh"

make_drive
start_accessibility_bus
unset LANGUAGE LC_ALL LC_MESSAGES

# $1: the locale; $2: the menus; $3: the status panel's first label; $4: the File menu's exit letter.
check_language() {
  export LANG=$1
  start_skylark
  /usr/bin/python3 "$(dirname "$0")/translation_check.py" "$2" "$3" || sk_fail "under LANG=$1"
  sk_give_focus "$SK_WIN" || true
  local before
  before=$(sk_popups)
  xdotool key --clearmodifiers alt+"$4"
  sk_wait_until "the File menu under LANG=$1" 30 sk_popup_opened "$before"
  xdotool key --clearmodifiers "$5"
  sk_wait_clean_end "the File menu's exit under LANG=$1"
}
check_language de_DE.UTF-8 "Datei,Bearbeiten,Ansicht,Fenster,Hilfe" "Freie Bytes" d b
check_language C "File,Edit,View,Window,Help" "Available bytes" f x
echo "translation: all checks passed"
