#!/bin/bash
# Boot to first frame in a window: from starting the process to its first frame presented, for
# the game (with the desktop Java activity, and with --no-java) and for a bare SDL program that
# opens the same window, renderer and audio device and presents once (tools/bare_first_frame.cpp).
# The three alternate in every round, so a busy machine weighs on all alike; prints each run and
# the median in milliseconds.
#   bash bench/boot_first_frame.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/virtual-display.sh"
runs="${2:-6}"
printf 'wait 0.5\nquit\n' >"$work/quit.script"
python3 - "$build" "$work" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
build, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
game = [f"{build}/desktop/hamcam", "--log", "-", "--script", f"{work}/quit.script"]
programs = {
    "game (Java activity)": game,
    "game (--no-java)": game + ["--no-java"],
    "bare SDL program": [f"{build}/bench/bare_first_frame"],
}
marks = {"game (Java activity)": "host: first frame shown",
         "game (--no-java)": "host: first frame shown",
         "bare SDL program": "first frame"}
seen = {name: [] for name in programs}
for run in range(runs):
    for name, command in programs.items():
        for f in os.listdir(work):
            if f.startswith("store"):
                os.remove(os.path.join(work, f))
        args = command[:1] + (["--store", f"{work}/store.sqlite"] if "hamcam" in command[0] else []) + command[1:]
        start = time.monotonic()
        p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=work)
        ms = None
        for line in p.stderr:
            if marks[name] in line.decode(errors="replace"):
                ms = (time.monotonic() - start) * 1000
                break
        p.stderr.close()
        p.wait()
        if ms is None:
            sys.exit(f"{name}: no first frame seen")
        seen[name].append(ms)
bare = statistics.median(seen["bare SDL program"])
for name, values in seen.items():
    med = statistics.median(values)
    print(f"{name:24} median {med:7.1f} ms  ({med / bare:4.2f} x bare)  runs: " +
          " ".join(f"{v:.0f}" for v in values))
PY
