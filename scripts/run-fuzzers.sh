#!/usr/bin/env bash
# Runs every built libFuzzer target for a bounded time from its seed corpus.
#   scripts/run-fuzzers.sh [SECONDS_PER_TARGET] [TARGET...]
# KALVEX_FUZZ_RUNS stops a target earlier, after that many executions (the long run uses 10000000).
# The seeds in fuzz/corpus/<name> are only read; what the fuzzer finds goes to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
runs="${KALVEX_FUZZ_RUNS:--1}"
shift || true
build=build/fuzz/fuzz
targets=("$@")
if ((${#targets[@]} == 0)); then
  for t in "$build"/fuzz_*; do [ -x "$t" ] && [ -f "$t" ] && targets+=("$(basename "$t")"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "$work/$name"
  echo "== $target for ${seconds}s"
  started=$SECONDS
  if ! "$build/$target" -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 -artifact_prefix="$work/" \
       "$work/$name" "fuzz/corpus/$name" > "$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log"
    mkdir -p build/fuzz/artifacts
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* build/fuzz/artifacts/ 2>/dev/null || true
    echo "FAILED: $target (the input that failed is printed above and kept in build/fuzz/artifacts)"
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$work/$name.log" | tail -n 2
  echo "$target: passed in $((SECONDS - started))s"
done
