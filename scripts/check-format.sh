#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file is not as clang-format (with .clang-format)
# would write it. Fix with: clang-format -i FILE...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-format: $root is not a git checkout; the format check needs git ls-files" >&2
    exit 1
fi

# One clang-format per batch of files; each file that is off gets one error line naming it.
report="$(git ls-files -z '*.cpp' '*.h' |
    xargs -0 -r -n 64 -P "${HAMCAM_JOBS:-$(nproc)}" clang-format --dry-run --Werror 2>&1 || true)"
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: these files are not clang-formatted (clang-format -i FILE... fixes them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
# Anything else clang-format said (a missing file, a broken .clang-format) is a failure too.
if [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi
