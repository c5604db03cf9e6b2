#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (or $HAMCAM_WEB_BUILD_DIR): the libraries first
# (scripts/build-web-deps.sh, cached), then the engine, the game and the page with emscripten.
# The page is build-web/page/index.html; scripts/test-web.sh serves and tests it. Extra
# arguments go to cmake's configure step; $HAMCAM_JOBS sets the build's jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_WEB_BUILD_DIR:-$root/build-web}"
prefix="$("$root/scripts/build-web-deps.sh")"
# emscripten's optimiser runs on node and looks for its modules where Debian puts them, which a
# node from elsewhere does not know.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
# The libraries' folder is named after their versions and recipe: a build configured against
# another one would keep finding that one's packages in its cache, so it is configured afresh.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qxF "SDL2_DIR:PATH=$prefix/lib/cmake/SDL2" "$build/CMakeCache.txt"; then
  echo "build-web: the libraries changed ($prefix); configuring $build afresh" >&2
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DHAMCAM_BENCH=OFF "$@"
cmake --build "$build" -j"${HAMCAM_JOBS:-$(nproc)}"
