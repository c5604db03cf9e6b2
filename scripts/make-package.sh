#!/usr/bin/env bash
# Makes the Debian package build/hamcam_VERSION_ARCH.deb from this checkout with CPack, whose
# Depends come from dpkg-shlibdeps on the executable. It packages the build tree that play.sh and
# test.sh use (scripts/build.sh), so after either of them nothing is compiled again; the package
# puts the executable in /usr/games as Debian wants a game's, whatever the tree's own bin folder.
# HAMCAM_JOBS=N limits the parallel jobs. The build talks on standard error; standard output gets
# the package's path alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="$root/build"
bash scripts/install-deps.sh
bash scripts/install-deps.sh --package
# A player's build: optimised, no sanitizer (the project's defaults, so a tree the tests built
# is kept as it is).
HAMCAM_BUILD_DIR="$build" bash scripts/build.sh --target hamcam -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHAMCAM_SANITIZE=OFF -DHAMCAM_SANITIZE_THREAD=OFF >&2
cmake --build "$build" -j "${HAMCAM_JOBS:-$(nproc)}" --target hamcam_pages hamcam_activity >&2
rm -f "$build"/hamcam_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/hamcam_*.deb
