#!/usr/bin/env bash
# Configures and builds into build/ (or $HAMCAM_BUILD_DIR) with $HAMCAM_JOBS jobs (default: every
# core); extra arguments go to cmake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" -j"${HAMCAM_JOBS:-$(nproc)}"
