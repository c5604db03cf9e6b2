# Sourced by the window benchmarks: sets here, root, build (from $1, else the project's build/),
# a scratch folder `work` removed at exit (kept with KEEP=1), and DISPLAY on a private Xvfb
# server of the game's design size, stopped at exit. The caller keeps its own `set` options.
here="$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)"
root="$(dirname "$here")"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
xvfb=""
trap 'kill "$xvfb" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
