#!/usr/bin/env bash
# Builds the benchmark programs of bench/ (left out of the default build and
# of scripts/test.sh) in build/, then runs the ones named, with the rest of
# the arguments given to each.
# Usage: scripts/bench.sh                  build them all (build/bench/<name>)
#        scripts/bench.sh NAME... [-- ARGS] build and run those, e.g.
#        scripts/bench.sh bench_mesh -- --benchmark_filter=Sphere
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh"
source "$here/common.sh"

names=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
  names+=("$1")
  shift
done
[[ $# -gt 0 ]] && shift

build="$ZQ_ROOT/build"
echo "Building the benchmarks in $build ..."
zq_refresh_moc "$build"
cmake -S "$ZQ_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TESTS=ON >/dev/null
if [[ ${#names[@]} -eq 0 ]]; then
  cmake --build "$build" -j "$(zq_jobs)" --target benchmarks
  ls "$build/bench"
  exit 0
fi
cmake --build "$build" -j "$(zq_jobs)" --target "${names[@]}"
status=0
for name in "${names[@]}"; do
  echo "== $name $*"
  "$build/bench/$name" "$@" || status=1
done
exit $status
