#!/usr/bin/env bash
# Runs every benchmark program of a benchmark build, keeps each one's output
# in <build-dir>/bench-results/, and writes the report docs/performance.md
# (with its plot) from the METRIC lines they print.
#
#   scripts/bench.sh build-dir [report]
#
# A program exits with status 1 when it missed one of its targets or could
# not measure a figure: the report shows that figure as MISSED or not
# measured, and the run goes on and ends with status 0, so that the whole
# report is there. Only a program that crashed (any other status, or a
# signal) makes the run fail; the report is written either way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: bench.sh build-dir [report]}
report=${2:-$root/docs/performance.md}
results=$dir/bench-results
rm -rf "$results"
mkdir -p "$results"

status=0
for b in "$dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  # The files an earlier program wrote and removed are put to disk first,
  # so that their writing back does not fall into this program's rounds.
  sync
  started=$(date +%s)
  if QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b" 2>&1 | tee "$results/$name.txt"; then
    rc=0
  else
    rc=${PIPESTATUS[0]}
    [ "$rc" -eq 1 ] || status=1
  fi
  echo "EXIT $rc $(($(date +%s) - started))" >>"$results/$name.txt"
done

python3 "$root/scripts/bench_report.py" "$results" "$report"
echo "bench: report written to $report"
exit $status
