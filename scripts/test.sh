#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, and runs every
# test; then the same once more under the sanitizers (not with HAMCAM_SKIP_SANITIZERS=1).
# $HAMCAM_JOBS limits the parallel jobs (default: every core).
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

echo "== building the tests"
HAMCAM_BUILD_DIR="$root/build" bash "$root/scripts/build.sh" -DHAMCAM_WERROR=ON
pass "tests" "$root/build"

if [ "${HAMCAM_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== building the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  HAMCAM_BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
    -DHAMCAM_SANITIZE=ON -DHAMCAM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DHAMCAM_WERROR=ON
  pass "tests under AddressSanitizer and UndefinedBehaviorSanitizer" "$root/build-asan" \
    ASAN_OPTIONS=detect_leaks=1:handle_segv=0 UBSAN_OPTIONS=print_stacktrace=1
fi

echo "== summary"
printf '%s\n' "${summaries[@]}"
exit "$status"
