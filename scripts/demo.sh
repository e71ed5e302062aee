#!/usr/bin/env bash
# Runs Skylark in a virtual display (Xvfb) of 1024 x 768, walks it through a
# few keys and menu commands and saves a screenshot after each step as a
# true-colour PNG file. Drive C: is a small sample tree that the demo
# builds under its output directory, unless SKYLARK_DRIVE_C names another.
set -euo pipefail
binary=${1:?usage: demo.sh path/to/skylark}
out=${SKYLARK_DEMO_DIR:-$PWD/build/demo}
mkdir -p "$out"
rm -f "$out"/*.png

# The sample tree: a few directories with subdirectories and files, each
# file of a fixed size and date, so that every run shows the same picture
# (but for the free bytes of the disk).
make_sample() {
  local root=$1 entry path size
  rm -rf "$root"
  local entries=(
    Documents/Letters/ Documents/Recipes/ Documents/Reports/2023/ Documents/Reports/2024/
    Music/Classical/ Music/Jazz/ Pictures/Family/ Pictures/Holidays/ Projects/skylark/src/ Projects/website/
    Documents/budget.csv:2048 Documents/notes.txt:512 Documents/plan.odt:18432 Documents/todo.txt:96
    Documents/Letters/bank.txt:1200 Music/playlist.m3u:300 Pictures/cover.png:40960 readme.txt:64
  )
  for entry in "${entries[@]}"; do
    path=$root/${entry%%:*}
    if [[ $entry == */ ]]; then
      mkdir -p "$path"
      continue
    fi
    size=${entry##*:}
    mkdir -p "$(dirname "$path")"
    head -c "$size" /dev/zero | tr '\0' 'x' >"$path"
  done
  find "$root" -exec touch -h -d '2024-05-17 09:30' {} +
}
if [ -z "${SKYLARK_DRIVE_C:-}" ]; then
  make_sample "$out/sample"
  export SKYLARK_DRIVE_C=$out/sample
fi

echo "No display found: running Skylark in a virtual display (Xvfb)."
echo "Drive C: is $SKYLARK_DRIVE_C."
export SKYLARK_DEMO_OUT="$out"
"$(dirname "$0")/with-xvfb.sh" "$(dirname "$0")/demo-session.sh" "$binary"
echo "Screenshots saved in $out:"
ls -1 "$out"/*.png | sed 's/^/  /'
