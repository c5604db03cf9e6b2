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

HAMCAM_BUILD_DIR="$root/build" bash "$root/scripts/build.sh" -DHAMCAM_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

if [ "${HAMCAM_SKIP_SANITIZERS:-0}" != 1 ]; then
  HAMCAM_BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
    -DHAMCAM_SANITIZE=ON -DHAMCAM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DHAMCAM_WERROR=ON
  ASAN_OPTIONS=detect_leaks=1:handle_segv=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
fi
