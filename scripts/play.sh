#!/usr/bin/env bash
# Installs what is missing, builds the game, and plays it: in a window when a display is there
# ($DISPLAY or $WAYLAND_DISPLAY), otherwise the headless demo, which plays from a fresh store in a
# new folder of the temporary directory and prints where its screenshots and log went. Extra
# arguments go to hamcam (see hamcam --help; --verbose shows the game's log). Safe to run again
# and again; the player's own save is never used by the demo.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Only the runner is built: a half-finished test elsewhere must not keep the game from starting.
# A folder configured already is kept as it is; a new one gets test.sh's configuration, so that
# the tests later build only what the game did not need.
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  HAMCAM_BUILD_DIR="$build" bash "$root/scripts/build.sh" --target hamcam
else
  cmake --build "$build" --target hamcam -j"${HAMCAM_JOBS:-$(nproc)}"
fi

hamcam="$build/desktop/hamcam"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$hamcam" "$@"
fi
echo "play.sh: no display (\$DISPLAY and \$WAYLAND_DISPLAY are unset); playing the headless demo"
exec "$hamcam" --headless "$@"
