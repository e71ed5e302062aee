#!/usr/bin/env bash
# The tree's habits, checked:
#   check-style.sh format           every tracked C++ source is laid out as
#                                   .clang-format says (nothing is changed);
#   check-style.sh tidy BUILD [all] clang-tidy (.clang-tidy's checks) over the
#                                   Qt-free sources (model, browser, filelist,
#                                   shell, platform/core), or with "all" over
#                                   the framework's Qt rooms too, with BUILD's
#                                   compile database, on every core.
# Exits non-zero and names what is off when anything is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

sources() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -- '*.cpp' '*.h'
  else
    find bench browser filelist fuzz model platform shell tests -name '*.cpp' -o -name '*.h'
  fi
}

case "${1:-}" in
  format)
    sources | xargs -r -d '\n' clang-format --style=file --dry-run -Werror
    echo "format: every source is laid out as .clang-format says"
    ;;
  tidy)
    build=${2:?usage: check-style.sh tidy BUILD-DIR [all]}
    [ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 2; }
    folders='model|browser|filelist|shell|platform/core'
    [ "${3:-}" = all ] && folders='model|browser|filelist|shell|platform'
    run-clang-tidy -p "$build" -j "${SKYLARK_JOBS:-$(nproc)}" -quiet "^$root/($folders)/" > "$build/tidy.log" 2>&1 || {
      sed 's/\x1b\[[0-9;]*m//g' "$build/tidy.log" | grep -E '(warning|error): ' | sort -u >&2
      echo "tidy: findings above (whole output in $build/tidy.log)" >&2
      exit 1
    }
    echo "tidy: no findings"
    ;;
  *)
    sed -n '2,10p' "$0" >&2
    exit 2
    ;;
esac
