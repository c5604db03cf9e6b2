#!/bin/bash
# The worst frame of each screen switch in a window, with the frame cache and without it
# (HAMCAM_FRAME_CACHE=0), from --frame-stats: the "work" maximum of every section ("fade to X"
# holds a fade's frames, "X" the screen's own from its first frame on), median over the runs.
#   bash bench/switch_frames.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-3}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
cd "$work"
for cache in 1 0; do
    for ((i = 1; i <= runs; i++)); do
        rm -f store.sqlite*
        HAMCAM_FRAME_CACHE=$cache "$build/desktop/hamcam" --no-java --store "$work/store.sqlite" \
            --log "$work/game.log" --script "$here/tools/switches.script" --frame-stats \
            2>&1 | awk -v c="$cache" '
                /^[^ ].* frames, / { name = substr($0, 1, index($0, ": ") - 1); gsub(/ /, "_", name); next }
                $1 == "work" && name != "" { print c, name, $4 }'
    done
done >"$work/all"
printf '%-40s %14s %14s\n' "section (worst frame, ms)" "frame cache" "no frame cache"
awk '{ key = $2; v[$1, key] = v[$1, key] " " $3; keys[key] = 1 }
     END { for (k in keys) print k "|" v[1, k] "|" v[0, k] }' "$work/all" | sort |
    while IFS='|' read -r key on off; do
        med() { tr ' ' '\n' | grep . | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
        printf '%-40s %14s %14s\n' "$key" "$(echo "$on" | med)" "$(echo "$off" | med)"
    done
