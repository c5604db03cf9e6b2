#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test; then the same once more under the sanitizers (not with HAMCAM_SKIP_SANITIZERS=1), the tests
# that need the Java VM a second time with the VM's options and a short run of each benchmark;
# then the fuzzers for a bounded time each (scripts/fuzz.sh; not with HAMCAM_SKIP_FUZZ=1).
# $HAMCAM_JOBS limits the parallel jobs (default: every core).
# HAMCAM_SKIP_PLAIN=1 leaves out the plain build and its pass; with CI=true that is the default,
# since CI runs the plain pass on a fresh machine (scripts/fresh-machine-check.sh, from .ci/run).
# HAMCAM_SKIP_BENCH=1 builds no benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${HAMCAM_JOBS:-$(nproc)}"
export HAMCAM_JOBS="$jobs"
bash "$root/scripts/install-deps.sh"

# Cheap, and fails before minutes of building.
bash "$root/scripts/check-format.sh"

# Each pass says what it runs and ends with one summary line; the summaries are repeated at the
# end, where a long build's output does not hide them.
summaries=()
status=0
pass() {
  local title="$1" build="$2"
  shift 2
  local out rc=0
  out="$(mktemp)"
  env "$@" bash "$root/scripts/ctest-pass.sh" "$title" "$build" -j"$jobs" | tee "$out" || rc=$?
  summaries+=("$(tail -n 1 "$out")")
  rm -f "$out"
  [ "$rc" -eq 0 ] || status=1
}

# jvm_pass BUILD: the tests of the pass just run in BUILD that skipped for want of a Java VM, run
# again with the options the VM needs beside AddressSanitizer (it handles its own faults and
# never frees what it allocates, so no leak checking here; everything else keeps it). The VM runs
# its JNI checker; a line it prints fails the pass, and so does a test that skips again.
jvm_pass() {
  local build="$1" title="tests needing the Java VM under AddressSanitizer"
  local details="$build/Testing/Temporary/LastTest.log" out="$build/jvm-tests.log"
  local names rc=0 start=$SECONDS
  names="$(awk '
      /^[0-9]+\/[0-9]+ Testing: / {
          name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); sub(/  #.*/, "", name)
          reason = ""; inReason = 0; next }
      /: Skipped$/ { inReason = 1; next }
      inReason && /^\[  SKIPPED \]/ { inReason = 0; next }
      inReason { reason = reason $0; next }
      /^Skip regular expression found/ && reason ~ /no Java VM/ { print name }
    ' "$details" 2>/dev/null)"
  echo "== $title (full output: $out)"
  if [ -z "$names" ]; then
    summaries+=("$title: none skipped for want of a VM")
    return
  fi
  # One process per test, as ctest runs them: a process keeps its first VM and its class path.
  # ctest names a parameterised case by its value, gtest by its index: such a case runs with all
  # its siblings of the same test (one VM class path for all of them). Two run at a time (each VM
  # starts on one core for seconds), each into its own log, joined in order at the end.
  local parts="$build/jvm-tests" name exe ran n=0 workers=2
  [ "$jobs" -ge 2 ] || workers=1
  rm -rf "$parts"
  mkdir -p "$parts"
  while IFS= read -r name; do
    if ! "$build/tests/game_tests" --gtest_list_tests --gtest_filter="$name" | grep -q '^  '; then
      case "$name" in */*.*/*) name="${name%/*}/*" ;; esac
    fi
    n=$((n + 1))
    ran=0
    for exe in game_tests desktop_tests engine_tests; do
      [ -x "$build/tests/$exe" ] || continue
      [ -n "$("$build/tests/$exe" --gtest_list_tests --gtest_filter="$name" | sed -n '2p')" ] ||
        continue
      ran=1
      while [ "$(jobs -rp | wc -l)" -ge "$workers" ]; do wait -n || true; done
      (
        cd "$build/tests" && env HAMCAM_ASSETS="$root/assets" \
          ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0 \
          UBSAN_OPTIONS=print_stacktrace=1 "./$exe" --gtest_filter="$name" >"$parts/$n.log" 2>&1 ||
          echo "$name" >"$parts/$n.failed"
      ) &
      break
    done
    [ "$ran" -eq 1 ] || { echo "no test executable has $name" >"$parts/$n.log"; : >"$parts/$n.failed"; }
  done < <(printf '%s\n' "$names" | awk '{ if ($0 ~ /\// && $0 ~ /:/) { sub(/\/[^\/]*$/, "/*") } } !seen[$0]++')
  wait
  : >"$out"
  local i
  for ((i = 1; i <= n; i++)); do
    [ ! -f "$parts/$i.log" ] || cat "$parts/$i.log" >>"$out"
    [ ! -f "$parts/$i.failed" ] || rc=1
  done
  local passed skipped warned
  passed="$(grep -c '^\[       OK \]' "$out" || true)"
  skipped="$(grep -c '^\[  SKIPPED \] .*(' "$out" || true)"
  warned="$(grep -c -E 'WARNING in native method|FATAL ERROR in native method|WARNING: JNI local refs' "$out" || true)"
  if [ "$rc" -ne 0 ] || [ "$skipped" -ne 0 ] || [ "$warned" -ne 0 ]; then
    grep -E '^\[  (FAILED|SKIPPED) \]|WARNING|FATAL|ERROR|Failure' "$out" | head -n 60
    rc=1
    status=1
  fi
  summaries+=("$title: $passed passed, $skipped skipped again, $warned JNI checker lines ($((SECONDS - start)) s)")
  echo "${summaries[-1]}"
}

# bench_pass BUILD: each benchmark of BUILD once, with one iteration of each case
# (HAMCAM_BENCH_SMOKE=1): their figures are read by people, but a benchmark that no longer runs
# fails here. Under the sanitizers this costs seconds, not the minutes of a measuring run.
bench_pass() {
  local build="$1" title="benchmarks, one iteration each"
  local out="$build/bench.log" start=$SECONDS bench count=0 failed=0 leaks
  echo "== $title (full output: $out)"
  : >"$out"
  for bench in "$build"/bench/*_bench; do
    [ -x "$bench" ] || continue
    count=$((count + 1))
    echo "== $bench" >>"$out"
    # The sprite benchmark draws through the system's GL driver too, which keeps what it
    # allocated after it is unloaded: no leak checking there (the tests check the engine's).
    leaks=1
    [ "$(basename "$bench")" != sprite_scene_bench ] || leaks=0
    if ! (cd "$build" && env HAMCAM_BENCH_SMOKE=1 ASAN_OPTIONS=detect_leaks=$leaks:handle_segv=0 \
      UBSAN_OPTIONS=print_stacktrace=1 "$bench" --benchmark_min_time=0.000001 >>"$out" 2>&1); then
      echo "$(basename "$bench") failed; the end of its output:"
      tail -n 30 "$out"
      failed=$((failed + 1))
    fi
  done
  [ "$failed" -eq 0 ] || status=1
  summaries+=("$title: $((count - failed)) ran, $failed failed ($((SECONDS - start)) s)")
  echo "${summaries[-1]}"
}

# build TITLE DIR [cmake options...]: builds DIR through build.sh; the time it took is a summary.
build() {
  local title="$1" dir="$2" start=$SECONDS
  shift 2
  echo "== building $title"
  HAMCAM_BUILD_DIR="$dir" bash "$root/scripts/build.sh" "$@"
  summaries+=("build of $title: $((SECONDS - start)) s")
}

bench=ON
[ "${HAMCAM_SKIP_BENCH:-0}" != 1 ] || bench=OFF
skip_plain=0
[ "${CI:-}" != true ] || skip_plain=1
skip_plain="${HAMCAM_SKIP_PLAIN:-$skip_plain}"

if [ "$skip_plain" != 1 ]; then
  build "the tests" "$root/build" -DHAMCAM_BENCH="$bench"
  pass "tests" "$root/build"
else
  echo "== the plain build and its tests are left out (HAMCAM_SKIP_PLAIN=1, or CI=true: the fresh machine runs them)"
  summaries+=("tests: left to the fresh machine")
fi

if [ "${HAMCAM_SKIP_SANITIZERS:-0}" != 1 ]; then
  build "the tests under AddressSanitizer and UndefinedBehaviorSanitizer" "$root/build-asan" \
    -DHAMCAM_SANITIZE=ON -DHAMCAM_BENCH="$bench" -DCMAKE_BUILD_TYPE=Debug
  pass "tests under AddressSanitizer and UndefinedBehaviorSanitizer" "$root/build-asan" \
    ASAN_OPTIONS=detect_leaks=1:handle_segv=0 UBSAN_OPTIONS=print_stacktrace=1
  jvm_pass "$root/build-asan"
  [ "$bench" = OFF ] || bench_pass "$root/build-asan"
fi

if [ "${HAMCAM_SKIP_FUZZ:-0}" != 1 ]; then
  out="$(mktemp)"
  rc=0
  bash "$root/scripts/fuzz.sh" | tee "$out" || rc=$?
  summaries+=("$(sed -n '/^== fuzzing summary/,$p' "$out" | tail -n +2)")
  rm -f "$out"
  [ "$rc" -eq 0 ] || status=1
fi

echo "== summary"
printf '%s\n' "${summaries[@]}"
exit "$status"
