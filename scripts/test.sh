#!/usr/bin/env bash
# Builds everything with tests and runs the whole suite.
# ASAN=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
# BENCH=1 builds the benchmarks too (scripts/bench.sh builds and runs them).
# Extra arguments go to ctest (such as -R <regex> or -L gl).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh"
source "$here/common.sh"

args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TESTS=ON)
build="$ZQ_ROOT/build"
if [[ "${ASAN:-0}" == "1" ]]; then
  build="$ZQ_ROOT/build-asan"
  args+=(-DZQ_ASAN=ON)
  # GCC 12's sanitizer runtime guesses the extent of each dynamic TLS block
  # (that of a module opened with dlopen, such as the OpenGL driver) from the
  # 16 bytes before it, which under AddressSanitizer are the allocator's own
  # chunk header: a block that starts 16 bytes past a page boundary gives the
  # leak check a range of garbage, and its tracer dies ("Tracer caught signal
  # 11"), now and then, at a test's exit. Not intercepted, the blocks stay
  # plain heap chunks reached from the thread's TLS, so no leak goes unseen.
  export ASAN_OPTIONS="intercept_tls_get_addr=0:${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # Suppressions only for named system libraries, each with its reason.
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ZQ_ROOT/scripts/lsan.supp:print_suppressions=0}"
fi
if [[ "${BENCH:-0}" == "1" ]]; then
  args+=(-DZQ_BENCH=ON)
else
  args+=(-DZQ_BENCH=OFF)
fi

started=$SECONDS
echo "Building in $build ..."
zq_build "$build" "${args[@]}"
built=$SECONDS
echo "Build: $((built - started)) s"

cd "$build"
# A test that fails is run once more, so that one rare failure does not
# refuse a whole run; flaky-tests.sh then lists each test that passed only on
# its second run, with its first failure, as a fault to mend.
# A test that hangs fails after 25 minutes instead of holding the run (the
# longest takes under two, five times that under the sanitizers).
ctest_cmd=(ctest --output-on-failure -j "$(zq_jobs)" --timeout 1500 --repeat until-pass:2 "$@")
status=0
if [[ -z "${DISPLAY:-}" ]]; then
  # -noreset: an X server resets when its last client leaves, and refuses
  # the connection of a test that starts in that moment.
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${ctest_cmd[@]}" || status=$?
else
  "${ctest_cmd[@]}" || status=$?
fi
echo "Tests: $((SECONDS - built)) s"
"$here/flaky-tests.sh" "$build" || true
exit $status
