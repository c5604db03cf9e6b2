#!/usr/bin/env bash
# ctest-pass.sh TITLE BUILD_DIR [ctest arguments...]: runs one pass of every test of a build
# tree. The full ctest output goes to BUILD_DIR/ctest.log; the terminal gets the pass's title,
# the output of failing tests, the skipped tests grouped by the reason they gave, and one summary
# line. Exits with ctest's status.
set -uo pipefail
title="$1"
build="$2"
shift 2
log="$build/ctest.log"

echo "== $title (full output: $log)"
start=$SECONDS
ctest --test-dir "$build" --output-on-failure "$@" >"$log" 2>&1
rc=$?
elapsed=$((SECONDS - start))

if [ "$rc" -ne 0 ]; then
    # Everything but the lines of tests that went well: the failures' output and ctest's lists.
    grep -v -E '^ +Start +[0-9]+: |Test +#[0-9]+: .*(Passed|\*\*\*Skipped) |^Internal ctest' "$log"
fi

# gtest writes "FILE:LINE: Skipped", then the reason, then "[  SKIPPED ] NAME" into each test's
# output in LastTest.log; ctest itself keeps no reason.
details="$build/Testing/Temporary/LastTest.log"
if [ -f "$details" ] && grep -q 'Skip regular expression found' "$details"; then
    echo "skipped, by reason:"
    awk '
        /^[0-9]+\/[0-9]+ Testing: / { name = $3; reason = ""; inReason = 0; next }
        /: Skipped$/ { inReason = 1; next }
        inReason && /^\[  SKIPPED \]/ { inReason = 0; next }
        inReason { reason = reason (reason == "" ? "" : " ") $0; next }
        /^Skip regular expression found/ {
            if (reason == "") reason = "(no reason given)"
            if (!(reason in count)) order[++reasons] = reason
            count[reason]++
            if (count[reason] <= 3) names[reason] = names[reason] (count[reason] > 1 ? ", " : "") name
        }
        END {
            for (i = 1; i <= reasons; i++) {
                r = order[i]
                more = count[r] > 3 ? sprintf(" and %d more", count[r] - 3) : ""
                printf "  %3d  %s  (%s%s)\n", count[r], r, names[r], more
            }
        }' "$details"
fi

total="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)"
failed="$(sed -n 's/.*, \([0-9]*\) tests failed out of .*/\1/p' "$log" | tail -n 1)"
skipped="$(grep -c -E '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)"
if [ -z "$total" ]; then
    # ctest did not get as far as running tests (no tests found, a broken tree).
    tail -n 20 "$log"
    echo "$title: did not run (ctest status $rc)"
    exit $((rc == 0 ? 1 : rc))
fi
passed=$((total - ${failed:-0} - skipped))
echo "$title: $passed passed, ${failed:-0} failed, $skipped skipped, of $total (${elapsed} s)"
exit "$rc"
