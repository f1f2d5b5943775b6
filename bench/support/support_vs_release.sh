#!/usr/bin/env bash
# Automatic supports of this build against a release build, in one run: the
# 500,000-triangle sphere and the thin-bar table of bench_support_generator,
# each program run in turn ROUNDS times (the fastest run of each counts: the
# machine may be shared), then PrusaSlicer's support step on both meshes.
#
#   bench/support/support_vs_release.sh OLD_BENCH [NEW_BENCH] [ROUNDS]
#
# OLD_BENCH is bench_support_generator built from the release sources (with
# this benchmark's source, so that it knows both meshes), or a commit: its
# sources are exported into build-base/<commit>/ with this benchmark's source
# and the test meshes copied over them, and its benchmark is built there
# (once). NEW_BENCH defaults to build/bench/bench_support_generator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
old=${1:?usage: $0 OLD_BENCH [NEW_BENCH] [ROUNDS]}
new=${2:-$root/build/bench/bench_support_generator}
rounds=${3:-3}
if [[ ! -x "$old" ]]; then
  commit=$(git -C "$root" rev-parse --short "$old^{commit}")
  base="$root/build-base/$commit"
  if [[ ! -d "$base/src" ]]; then
    mkdir -p "$base/src"
    git -C "$root" archive "$commit" | tar -x -C "$base/src"
  fi
  cp "$root/bench/support/bench_support_generator.cpp" "$base/src/bench/support/"
  cp "$root/testkit/src/TestMeshes.h" "$base/src/testkit/src/"
  (
    source "$base/src/scripts/common.sh"
    cmake -S "$base/src" -B "$base/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TESTS=ON -DZQ_BENCH=ON \
      >/dev/null
    cmake --build "$base/build" -j "$(zq_jobs)" --target bench_support_generator >/dev/null
  )
  old="$base/build/bench/bench_support_generator"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() { # NAME BINARY ROUND
  "$2" --benchmark_filter='BM_AutomaticSupports' --benchmark_out="$dir/$1-$3.json" --benchmark_out_format=json \
    >/dev/null 2>&1
}
for r in $(seq "$rounds"); do
  run old "$old" "$r"
  run new "$new" "$r"
done
"$new" --benchmark_filter='BM_PrusaSlicerReference' --benchmark_out="$dir/prusa.json" --benchmark_out_format=json \
  >/dev/null 2>&1 || true

python3 - "$dir" "$rounds" <<'PY'
import json, sys, glob
d, rounds = sys.argv[1], int(sys.argv[2])
def best(prefix):
    out = {}
    for f in glob.glob(f"{d}/{prefix}-*.json"):
        for b in json.load(open(f))["benchmarks"]:
            arg = b["name"].split("/")[1]
            if arg not in out or b["total_s"] < out[arg]["total_s"]:
                out[arg] = b
    return out
old, new = best("old"), best("new")
prusa = {}
try:
    for b in json.load(open(f"{d}/prusa.json"))["benchmarks"]:
        prusa[b["name"].split("/")[1]] = b
except Exception:
    pass
names = {"500": "sphere, 500k triangles", "0": "thin-bar table"}
for arg in ("500", "0"):
    if arg not in old or arg not in new:
        continue
    o, n = old[arg], new[arg]
    print(f"{names[arg]} ({int(n['triangles'])} triangles), fastest of {rounds}:")
    for who, b in (("release", o), ("this   ", n)):
        print(f"  {who}  total {b['total_s']:.3f} s, pillars {b['pillars_s']:.3f} s, {int(b['supports'])} supports,"
              f" {int(b.get('dropped', 0))} tips dropped, {b.get('label','')}")
    print(f"  this / release: total {n['total_s'] / o['total_s']:.3f}, added time {100 * (n['total_s'] - o['total_s']) / n['total_s']:+.1f} % of this build's total")
    p = prusa.get(arg)
    if p and "support_generation_s" in p:
        steps = p.get("support_steps_s")
        print(f"  prusa-slicer support generation {p['support_generation_s']:.3f} s"
              + (f" (its own support steps {steps:.3f} s)" if steps else "")
              + f", over this build's total {p['support_generation_s'] / n['total_s']:.2f}")
PY
