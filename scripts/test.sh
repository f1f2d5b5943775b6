#!/usr/bin/env bash
# Builds everything with tests and runs the whole suite.
# ASAN=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh"
source "$here/common.sh"

args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TESTS=ON)
build="$ZQ_ROOT/build"
if [[ "${ASAN:-0}" == "1" ]]; then
  build="$ZQ_ROOT/build-asan"
  args+=(-DZQ_ASAN=ON)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # Mesa and Qt keep a few process-lifetime allocations; the suppressions name them.
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ZQ_ROOT/scripts/lsan.supp:print_suppressions=0}"
fi

echo "Building in $build ..."
zq_build "$build" "${args[@]}"

cd "$build"
# A test that fails is run once more: one that then passes still shows its
# first failure in the log (a flake to mend), but does not fail the run.
ctest_cmd=(ctest --output-on-failure -j "$(zq_jobs)" --repeat until-pass:2 "$@")
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${ctest_cmd[@]}"
fi
exec "${ctest_cmd[@]}"
