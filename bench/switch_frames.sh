#!/bin/bash
# The worst frame of each screen switch in a window, drawn with OpenGL and in software, each with
# the frame cache and without it (HAMCAM_FRAME_CACHE=0), from --frame-stats: the "work" maximum
# of every section ("fade to X" holds a fade's frames, "X" the screen's own from its first frame
# on), median over the runs; and the boot: when the run's first frame ends, in ms since the start.
#   bash bench/switch_frames.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/virtual-display.sh"
runs="${2:-3}"
cd "$work"
configs="opengl:1 opengl:0 software:1 software:0"
for config in $configs; do
    renderer="${config%:*}"
    cache="${config#*:}"
    for ((i = 1; i <= runs; i++)); do
        rm -f store.sqlite*
        HAMCAM_FRAME_CACHE=$cache "$build/desktop/hamcam" --no-java --renderer "$renderer" \
            --store "$work/store.sqlite" --log "$work/game.log" \
            --script "$here/tools/switches.script" --frame-stats \
            2>&1 | awk -v c="$config" '
                /^[^ ].* frames, / {
                    name = substr($0, 1, index($0, ": ") - 1); gsub(/ /, "_", name)
                    # the first frame of the run ends its boot (seconds, as ms below)
                    t = $(NF - 1); if (boot == "" || t < boot) boot = t; next }
                $1 == "work" && name != "" { print c, name, $4 }
                END { if (boot != "") print c, "boot:_first_frame_ends", boot * 1000 }'
    done
done >"$work/all"
med() { tr ' ' '\n' | grep . | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
printf '%-40s' "section (worst frame, ms)"
for config in $configs; do printf ' %14s' "$config"; done
printf '\n'
for key in $(awk '{ print $2 }' "$work/all" | sort -u); do
    printf '%-40s' "$key"
    for config in $configs; do
        printf ' %14s' "$(awk -v c="$config" -v k="$key" '$1 == c && $2 == k { printf " %s", $3 }' "$work/all" | med)"
    done
    printf '\n'
done
