#!/usr/bin/env bash
# Plays every screen at its key moments headless and composes the screenshots into one labelled
# contact sheet (default build/contact-sheet.png).
#
#   bash scripts/contact-sheet.sh [OUT.png] [--columns N] [--scale F] [--shots DIR] [RUNNER ARGS...]
#
# The moments are the runner scripts of tools/contact-sheet/ (NN-name.script), each played from a
# fresh store with the clock its "# runner:" line names; a "# tile: LABEL" line before a
# "screenshot FILE" line names that tile. Every other argument goes to each run of the runner
# (for example --lang en, or --assets DIR for another set of pictures), after the scripts' own.
# The screenshots stay in --shots DIR (default: a "contact-sheet" folder beside OUT). Tiles are
# the screenshots shrunk by --scale (default 0.5), --columns to a row (default 6). Builds the runner
# when it is missing (HAMCAM_BUILD_DIR, default build/); HAMCAM_RUNNER names another runner.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HAMCAM_BUILD_DIR:-$root/build}"
scripts="$root/tools/contact-sheet"

out="$build/contact-sheet.png"
columns=6
scale=0.5
shots=""
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --columns) columns="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --shots) shots="$2"; shift 2 ;;
    *.png) out="$1"; shift ;;
    *) extra+=("$1"); shift ;;
  esac
done
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
shots="${shots:-$(dirname "$out")/contact-sheet}"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/install-deps.sh" --assets
runner="${HAMCAM_RUNNER:-$build/desktop/hamcam}"
if [ -z "${HAMCAM_RUNNER:-}" ]; then
  if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S "$root" -B "$build" -G Ninja
  fi
  cmake --build "$build" --target hamcam -j"${HAMCAM_JOBS:-$(nproc)}"
fi

mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"
rm -f "$shots"/*.png "$shots"/*.log
# One run a script, side by side (each has its own store, log and screenshot names).
play() {
  local script="$1" name store
  name="$(basename "$script" .script)"
  store="$shots/$name.sqlite"
  rm -f "$store" "$store.lock"
  # shellcheck disable=SC2207
  local own=($(sed -n 's/^# runner: *//p' "$script"))
  # Relative screenshot names land in the shots folder; Java stays out so that no advert card
  # covers a screen.
  local rc=0
  (cd "$shots" && "$runner" --headless --no-java --seed 20240401 --store "$store" \
    --log "$shots/$name.log" --script "$script" "${own[@]}" ${extra[@]+"${extra[@]}"} \
    >"$shots/$name.out" 2>&1) || rc=$?
  rm -f "$store" "$store.lock"
  return $rc
}
pids=()
for script in "$scripts"/*.script; do
  play "$script" &
  pids+=("$!")
done
failed=0
tiles=()
i=0
for script in "$scripts"/*.script; do
  name="$(basename "$script" .script)"
  if ! wait "${pids[$i]}"; then
    echo "contact-sheet: $name failed; the end of its output:" >&2
    tail -5 "$shots/$name.out" >&2
    failed=1
  fi
  i=$((i + 1))
  label=""
  while IFS= read -r line; do
    case "$line" in
      "# tile: "*) label="${line#"# tile: "}" ;;
      "screenshot "*)
        file="${line#screenshot }"
        tiles+=("${label:-$file}=$shots/$file")
        label="" ;;
    esac
  done <"$script"
done

/usr/bin/python3 "$scripts/compose.py" "$out" "$columns" "$scale" "${tiles[@]}"
echo "contact sheet: $out (${#tiles[@]} tiles; screenshots in $shots)"
exit "$failed"
