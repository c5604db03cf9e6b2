#!/usr/bin/env bash
# Plays the whole game with the player bot, from a fresh store to the home screen after the
# staff roll, headless, and prints the pacing table and the wall time. Takes a few minutes, so it
# is run by hand, not by the tests. The store, the game's log and the table as CSV stay in a new
# folder of the temporary directory, whose path is printed. Extra arguments go to hamcam (for
# example --autoplay-offers accept or --seed N).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"

if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target hamcam -j"${HAMCAM_JOBS:-4}"

folder="$(mktemp -d "${TMPDIR:-/tmp}/hamcam-autoplay-XXXXXX")"
echo "autoplay-whole-game.sh: playing in $folder"
start=$(date +%s)
rc=0
"$build/desktop/hamcam" --headless --no-java --autoplay --seed 7 --clock 2026-03-02T09:00:00 \
  --store "$folder/store.db" --log "$folder/game.log" --autoplay-report "$folder/pacing.csv" \
  "$@" || rc=$?
end=$(date +%s)
echo "autoplay-whole-game.sh: wall time $((end - start)) s, exit code $rc; table in $folder/pacing.csv"
exit "$rc"
