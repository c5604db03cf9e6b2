#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same once more under the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"

HAMCAM_BUILD_DIR="$root/build" bash "$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

if [ "${HAMCAM_SKIP_SANITIZERS:-0}" != 1 ]; then
  HAMCAM_BUILD_DIR="$root/build-asan" bash "$root/scripts/build.sh" \
    -DHAMCAM_SANITIZE=ON -DHAMCAM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:handle_segv=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"
fi
