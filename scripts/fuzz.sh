#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, build/fuzz) and runs each one for a
# bounded time, starting from its seed corpus under fuzz/corpus/<target>.
# New inputs go to build/fuzz/corpus/<target>, so the committed seeds stay as
# they are; an input that breaks a property is kept as
# build/fuzz/artifacts/<target>-crash-... and makes the script fail.
#
#   scripts/fuzz.sh [--seconds N] [target...]
#
# N defaults to FUZZ_SECONDS, else 60. Without targets every one runs.
# SKYLARK_JOBS (default: every processor) bounds the build's parallel jobs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=${2:?--seconds needs a number}; shift 2 ;;
    --seconds=*) seconds=${1#--seconds=}; shift ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSKYLARK_FUZZ=ON -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target fuzzers -j "${SKYLARK_JOBS:-$(nproc)}"

if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in "${targets[@]}"; do
  program=$build/fuzz/fuzz_$target
  if [ ! -x "$program" ]; then
    echo "fuzz: no program for $target" >&2
    status=1
    continue
  fi
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  log=$build/fuzz_$target.log
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -aE '^stat::number_of_executed_units|^Done' "$log" || true
  else
    echo "fuzz: fuzz_$target failed; see $log" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
