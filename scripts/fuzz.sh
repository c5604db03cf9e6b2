#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz targets of fuzz/ with clang and libFuzzer into build-fuzz/
# (or $HAMCAM_FUZZ_BUILD_DIR) and runs each for SECONDS (default $HAMCAM_FUZZ_SECONDS, else 30)
# from its seed corpus in fuzz/corpus/TARGET/. Inputs kept from earlier crashes are replayed
# first. A crash fails the script and its input is kept in fuzz/crashes/TARGET/ as a test case:
# replay it with build-fuzz/fuzz_TARGET FILE. Ends with one line per target. Each fuzzer runs on
# one core: $HAMCAM_FUZZ_PARALLEL of them (default 2) run at a time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-${HAMCAM_FUZZ_SECONDS:-30}}"
build="${HAMCAM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=(json plist picture_header script store_value)

echo "== building the fuzz targets with clang (into $build)"
mkdir -p "$build"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"${HAMCAM_JOBS:-$(nproc)}" >"$build/build.log" 2>&1 ||
  { tail -n 40 "$build/build.log"; exit 1; }

export UBSAN_OPTIONS="suppressions=$root/fuzz/ubsan.supp:halt_on_error=1:print_stacktrace=1"
parallel="${HAMCAM_FUZZ_PARALLEL:-2}"

# fuzz_one TARGET: replays the kept crashes, then fuzzes; its summary line goes to
# fuzz_TARGET.result and, on a fault, the end of its log after it. Fails on a fault.
fuzz_one() {
  local target="$1"
  local binary="$build/fuzz_$target"
  local crashes="$root/fuzz/crashes/$target"
  # New inputs the fuzzer finds stay in the build tree; the seeds in the repository stay small.
  local work="$build/corpus/$target"
  local log="$build/fuzz_$target.log" result="$build/fuzz_$target.result"
  mkdir -p "$crashes" "$work"

  local kept=("$crashes"/*)
  if [ -e "${kept[0]}" ]; then
    if ! "$binary" "${kept[@]}" >"$log" 2>&1; then
      { echo "fuzz_$target: a kept crash in fuzz/crashes/$target/ still fails"; tail -n 30 "$log"; } >"$result"
      return 1
    fi
  fi

  local start=$SECONDS runs
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    echo "fuzz_$target: ${runs:-?} executions in $((SECONDS - start)) s, no fault" >"$result"
  else
    { echo "fuzz_$target: FAULT after $((SECONDS - start)) s; input kept in fuzz/crashes/$target/"; tail -n 30 "$log"; } >"$result"
    return 1
  fi
}

for target in "${targets[@]}"; do
  rm -f "$build/fuzz_$target.result"
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

status=0
results=()
for target in "${targets[@]}"; do
  result="$build/fuzz_$target.result"
  if [ ! -s "$result" ]; then
    results+=("fuzz_$target: ended without a result (see $build/fuzz_$target.log)")
    status=1
    continue
  fi
  # A result with more than its summary line is a fault: the log's end comes first.
  if [ "$(wc -l <"$result")" -gt 1 ]; then
    tail -n +2 "$result"
    status=1
  fi
  results+=("$(head -n 1 "$result")")
done

echo "== fuzzing summary (full output: $build/fuzz_TARGET.log)"
printf '%s\n' "${results[@]}"
exit "$status"
