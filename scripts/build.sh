#!/usr/bin/env bash
# build.sh [--target NAME] [cmake options...]: configures build/ (or $HAMCAM_BUILD_DIR) with the
# project's own configuration (warnings are errors) and the options given, then builds it (only
# NAME with --target) with $HAMCAM_JOBS jobs (default: every core). play.sh and test.sh both build
# build/ through here, so whichever runs second reuses what the first one built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"
target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2")
  shift 2
fi
cmake -S "$root" -B "$build" -G Ninja -DHAMCAM_WERROR=ON "$@"
cmake --build "$build" "${target[@]}" -j"${HAMCAM_JOBS:-$(nproc)}"
