#!/usr/bin/env bash
# Lists the tests of the last ctest run in <build-dir> that failed and then
# passed when run once more (ctest --repeat until-pass:2), with the message of
# their first failure, and writes the list to <build-dir>/flaky-tests.txt.
# Each of them is a fault to find, not noise: the rerun only keeps one rare
# failure from refusing a whole run.
# Usage: scripts/flaky-tests.sh <build-dir>
set -euo pipefail
build=${1:?usage: flaky-tests.sh <build-dir>}
log="$build/Testing/Temporary/LastTest.log"
out="$build/flaky-tests.txt"
if [[ ! -f "$log" ]]; then
  echo "flaky-tests.sh: no $log (ctest has not run in $build)" >&2
  exit 1
fi

# LastTest.log holds one block per run of a test, reruns included, in the
# order they ended: "N/M Test: <name>", its output between a line of dashes
# after "Output:" and "<end of output>", then "Test Passed." or "Test Failed.".
awk '
function message(   i, start, n, text) {
  # The first GoogleTest failure ("file:line: Failure" and what follows up
  # to a blank line), else the last lines the test printed (a crash, a
  # sanitizer report, a time-out).
  start = 0
  for (i = 1; i <= count; i++)
    if (lines[i] ~ /: Failure$/ || lines[i] ~ /^(==[0-9]+==)?ERROR: / || lines[i] ~ /: runtime error: /) { start = i; break }
  text = ""
  if (start) {
    for (i = start; i <= count && i < start + 8; i++) {
      if (lines[i] ~ /^[[:space:]]*$/ || lines[i] ~ /^\[  FAILED  \]/) break
      text = text "    " lines[i] "\n"
    }
    return text
  }
  n = 0
  for (i = count; i >= 1 && n < 4; i--)
    if (lines[i] !~ /^[[:space:]]*$/) { keep[++n] = lines[i] }
  for (i = n; i >= 1; i--) text = text "    " keep[i] "\n"
  if (text == "") text = "    (no output)\n"
  return text
}
/^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
/^Output:$/ { expect_dashes = 1; next }
expect_dashes && /^-+$/ { expect_dashes = 0; in_output = 1; count = 0; next }
in_output && $0 == "<end of output>" { in_output = 0; next }
in_output { lines[++count] = $0; next }
/^Test (Passed|Failed|Skipped|Not Run)/ || /^Test [A-Za-z ]+\.$/ {
  if (name == "") next
  passed = ($0 ~ /^Test Passed/ || $0 ~ /^Test Skipped/)
  runs[name]++
  if (runs[name] == 1) {
    order[++names] = name
    if (!passed) first[name] = message()
  }
  last[name] = passed
  name = ""
  next
}
END {
  n = 0
  for (i = 1; i <= names; i++) {
    t = order[i]
    if (runs[t] > 1 && (t in first) && last[t]) { flaky[++n] = t }
  }
  if (n == 0) {
    print "Tests that passed only on their second run: none."
  } else {
    print "Tests that passed only on their second run (" n "), each a fault to mend:"
    for (i = 1; i <= n; i++) printf "%s\n  first failure:\n%s", flaky[i], first[flaky[i]]
  }
}
' "$log" >"$out"
cat "$out"
