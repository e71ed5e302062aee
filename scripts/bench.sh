#!/usr/bin/env bash
# Runs every benchmark program of a benchmark build and prints its figures.
set -euo pipefail
dir=${1:?usage: bench.sh build-dir}
status=0
for b in "$dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b" || status=1
done
exit $status
