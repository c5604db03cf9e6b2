#!/bin/bash
# CPU of the home screen at rest in a window, side by side with a bare SDL program showing the
# same screen's picture as one texture, in one Xvfb server, for both ways of drawing a window:
# --renderer opengl (Mesa llvmpipe does the fill) and --renderer software (SDL's rasteriser).
#   bash bench/idle_cpu.sh [BUILD_DIR] [ROUNDS]
# Each process is sampled from /proc/PID/stat (user + system ticks) over 10 s once it is at rest.
# The game runs with the frame cache (default) and without it (HAMCAM_FRAME_CACHE=0).
set -euo pipefail
source "$(dirname "$0")/virtual-display.sh"
rounds="${2:-2}"
cd "$work"
ticks=$(getconf CLK_TCK)

# busy PID: percent of one core used over 10 s
busy() {
    local a b
    a=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep 10
    b=$(awk '{print $14 + $15}' "/proc/$1/stat")
    awk -v a="$a" -v b="$b" -v t="$ticks" 'BEGIN { printf "%.1f\n", 100 * (b - a) / (t * 10) }'
}

game() { # renderer(opengl|software) cache(1|0)
    rm -f "$work/store.sqlite"
    HAMCAM_FRAME_CACHE="$2" "$build/desktop/hamcam" --no-java --renderer "$1" \
        --store "$work/store.sqlite" --log "$work/game.log" \
        --script "$here/tools/home-rest.script" >"$work/run.log" 2>&1 &
    local pid=$!
    sleep 12
    busy "$pid"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

raw() { # renderer(opengl|software)
    "$build/bench/raw_one_texture" "$work/home-rest.png" 14 "$1" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    busy "$pid"
    wait "$pid" || true
}

printf '%-40s %s\n' "what" "CPU % of one core"
for ((i = 1; i <= rounds; i++)); do
    for r in opengl software; do
        printf '%-40s %s\n' "home $r, frame cache" "$(game $r 1)"
        printf '%-40s %s\n' "home $r, no frame cache" "$(game $r 0)"
        printf '%-40s %s\n' "raw SDL $r, one texture" "$(raw $r)"
    done
done
