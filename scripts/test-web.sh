#!/usr/bin/env bash
# Tests the browser build (scripts/build-web.sh first) in Debian's headless Chromium: serves
# build-web/page from localhost and plays it through the DevTools protocol (web/test). The
# screenshots and the page's console land in build-web/test-web/ (or the folder given). With the
# desktop runner built (build/desktop/hamcam, or $HAMCAM_DESKTOP), a save also goes from it into
# the page and back.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_WEB_BUILD_DIR:-$root/build-web}"
out="${1:-$build/test-web}"
if [ ! -f "$build/page/index.html" ]; then
  echo "test-web: no page in $build/page; run scripts/build-web.sh first" >&2
  exit 1
fi
"$root/scripts/install-deps.sh" --web
# The test's node packages, at the versions the lock file pins.
if [ ! -d "$root/web/test/node_modules" ] ||
  [ "$root/web/test/package-lock.json" -nt "$root/web/test/node_modules" ]; then
  (cd "$root/web/test" && npm ci --no-audit --no-fund)
fi
rm -rf "$out"
desktop="${HAMCAM_DESKTOP:-$root/build/desktop/hamcam}"
extra=()
[ -x "$desktop" ] && extra=(--desktop "$desktop")
node "$root/web/test/test-web.mjs" --page "$build/page" --out "$out" "${extra[@]}"
