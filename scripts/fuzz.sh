#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for the given
# number of seconds (default 60). Exits non-zero when any target finds a crash.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh" clang libclang-rt-14-dev || exit 1
source "$here/common.sh"

seconds=${1:-60}
build="$ZQ_ROOT/build-fuzz"
CC=clang CXX=clang++ zq_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON -DZQ_TESTS=OFF || exit 1

# The libraries' own process-lifetime allocations are not our leaks.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ZQ_ROOT/scripts/lsan.supp:print_suppressions=0}"

crashes="$ZQ_ROOT/build-fuzz/crashes"
mkdir -p "$crashes"
status=0
for target in "$build"/fuzz/*; do
  [[ -f "$target" && -x "$target" ]] || continue
  name=$(basename "$target")
  work="$build/corpus/$name"
  mkdir -p "$work"
  seeds=()
  [[ -d "$ZQ_ROOT/fuzz/corpus/$name" ]] && seeds+=("$ZQ_ROOT/fuzz/corpus/$name")
  echo "== $name (${seconds}s)"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/$name-" \
      "$work" "${seeds[@]}" >"$build/$name.log" 2>&1; then
    echo "   CRASH: see $build/$name.log and $crashes/"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$name.log" | sed 's/^/   /'
done
exit $status
