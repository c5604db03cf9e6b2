#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz targets of fuzz/ with clang and libFuzzer into build-fuzz/
# (or $HAMCAM_FUZZ_BUILD_DIR) and runs each for SECONDS (default $HAMCAM_FUZZ_SECONDS, else 30)
# from its seed corpus in fuzz/corpus/TARGET/. Inputs kept from earlier crashes are replayed
# first. A crash fails the script and its input is kept in fuzz/crashes/TARGET/ as a test case:
# replay it with build-fuzz/fuzz_TARGET FILE. Ends with one line per target.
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
status=0
results=()
for target in "${targets[@]}"; do
  binary="$build/fuzz_$target"
  crashes="$root/fuzz/crashes/$target"
  # New inputs the fuzzer finds stay in the build tree; the seeds in the repository stay small.
  work="$build/corpus/$target"
  log="$build/fuzz_$target.log"
  mkdir -p "$crashes" "$work"

  kept=("$crashes"/*)
  if [ -e "${kept[0]}" ]; then
    if ! "$binary" "${kept[@]}" >"$log" 2>&1; then
      tail -n 30 "$log"
      results+=("fuzz_$target: a kept crash in fuzz/crashes/$target/ still fails")
      status=1
      continue
    fi
  fi

  start=$SECONDS
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    results+=("fuzz_$target: ${runs:-?} executions in $((SECONDS - start)) s, no fault")
  else
    tail -n 30 "$log"
    results+=("fuzz_$target: FAULT after $((SECONDS - start)) s; input kept in fuzz/crashes/$target/")
    status=1
  fi
done

echo "== fuzzing summary (full output: $build/fuzz_TARGET.log)"
printf '%s\n' "${results[@]}"
exit "$status"
