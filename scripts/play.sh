#!/usr/bin/env bash
# Installs what is missing, builds the game, and plays it: in a window when a display is there
# ($DISPLAY or $WAYLAND_DISPLAY), otherwise the headless demo, which prints where its screenshots
# went. Extra arguments go to hamcam (see hamcam --help). Safe to run again and again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Only the runner is built: a half-finished test elsewhere must not keep the game from starting.
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target hamcam -j"$(nproc)"

hamcam="$build/desktop/hamcam"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$hamcam" "$@"
fi
echo "play.sh: no display (\$DISPLAY and \$WAYLAND_DISPLAY are unset); playing the headless demo"
exec "$hamcam" --headless "$@"
