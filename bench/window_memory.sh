#!/bin/bash
# Peak resident memory of launch + the first-time tutorial + 8 harvests
# (tools/eight-harvests.script), in a window on one Xvfb server with each way of drawing a window
# (--renderer opengl: Mesa's GL, llvmpipe here; --renderer software: SDL's software rasteriser
# into the window), and headless, each with the desktop activity's Java VM and with --no-java.
#   bash bench/window_memory.sh [BUILD_DIR] [ROUNDS]
# The peak is the process's VmHWM (Xvfb is not counted), read until it exits; MB = 2^20 bytes.
set -euo pipefail
source "$(dirname "$0")/virtual-display.sh"
rounds="${2:-1}"
cd "$work"

# peak ARGS...: runs the game on a fresh store and prints its peak RSS in MB
peak() {
    rm -f "$work/store.sqlite"
    "$build/desktop/hamcam" --clock 2026-05-01T09:00:00 --store "$work/store.sqlite" \
        --log "$work/game.log" --script "$here/tools/eight-harvests.script" "$@" \
        >"$work/run.log" 2>&1 &
    local pid=$! kb=0 now
    while kill -0 "$pid" 2>/dev/null; do
        now=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$now" ] && kb=$now
        sleep 0.2
    done
    wait "$pid" || { echo "failed (exit $?, see $work/run.log)"; return; }
    awk -v kb="$kb" 'BEGIN { printf "%.1f\n", kb / 1024 }'
}

printf '%-34s %s\n' "what" "peak RSS, MB"
for ((i = 1; i <= rounds; i++)); do
    printf '%-34s %s\n' "window opengl, with the VM" "$(peak --renderer opengl)"
    printf '%-34s %s\n' "window opengl, --no-java" "$(peak --renderer opengl --no-java)"
    printf '%-34s %s\n' "window software, with the VM" "$(peak --renderer software)"
    printf '%-34s %s\n' "window software, --no-java" "$(peak --renderer software --no-java)"
    printf '%-34s %s\n' "headless, with the VM" "$(peak --headless)"
    printf '%-34s %s\n' "headless, --no-java" "$(peak --headless --no-java)"
done
