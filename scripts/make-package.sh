#!/usr/bin/env bash
# Makes the Debian package build-deb/hamcam_VERSION_ARCH.deb from this checkout: a build of the
# runner only (no tests or benchmarks are built) with the executable in /usr/games as Debian
# wants a game's, then CPack, whose Depends come from dpkg-shlibdeps on the executable.
# HAMCAM_JOBS=N limits the parallel jobs. Prints the package's path last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
bash scripts/install-deps.sh --package
launchers=()
if command -v ccache >/dev/null 2>&1; then
  launchers=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_BINDIR=games \
  -DHAMCAM_BENCH=OFF "${launchers[@]}" >/dev/null
cmake --build build-deb -j "${HAMCAM_JOBS:-$(nproc)}" --target hamcam hamcam_pages hamcam_activity
rm -f build-deb/hamcam_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
ls "$root"/build-deb/hamcam_*.deb
