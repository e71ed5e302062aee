#!/usr/bin/env bash
# The manual page renders without a warning from man or groff, and names
# every environment variable the program's sources read.
set -euo pipefail
page=${1:?usage: man_page.sh skylark.1 source-root}
root=${2:?usage: man_page.sh skylark.1 source-root}
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man warns: $warnings" >&2; exit 1; }
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in SYNOPSIS OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS"; do
  grep -qx "$section" <<<"$text" || { echo "FAIL: no section $section" >&2; exit 1; }
done
variables=$(grep -rhoE '(getenv|qEnvironmentVariable[A-Za-z]*)\("[A-Z_]+"' "$root"/platform "$root"/model \
  "$root"/browser "$root"/filelist "$root"/shell | grep -oE '"[A-Z_]+"' | tr -d '"' | sort -u)
for variable in $variables; do
  grep -q "$variable" <<<"$text" || { echo "FAIL: $variable is read but not in the page" >&2; exit 1; }
done
echo "man page: $(wc -l <<<"$text") lines, variables: $(echo $variables)"
