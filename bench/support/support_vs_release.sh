#!/usr/bin/env bash
# Automatic supports of this build against a release build, in one run: the
# 500,000-triangle sphere and the thin-bar table of bench_support_generator,
# each program run in turn ROUNDS times (the fastest run of each counts: the
# machine may be shared), then PrusaSlicer's support step on both meshes.
#
#   bench/support/support_vs_release.sh OLD_BENCH [NEW_BENCH] [ROUNDS]
#
# OLD_BENCH is bench_support_generator built from the release sources (with
# this benchmark's source, so that it knows both meshes); NEW_BENCH defaults
# to build/bench/bench_support_generator.
set -euo pipefail
old=${1:?usage: $0 OLD_BENCH [NEW_BENCH] [ROUNDS]}
new=${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/bench/bench_support_generator}
rounds=${3:-3}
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
    print(f"  release  total {o['total_s']:.3f} s, pillars {o['pillars_s']:.3f} s, {int(o['supports'])} supports, {o.get('label','')}")
    print(f"  this     total {n['total_s']:.3f} s, pillars {n['pillars_s']:.3f} s, {int(n['supports'])} supports, {n.get('label','')}")
    print(f"  this / release: total {n['total_s'] / o['total_s']:.3f}, added time {100 * (n['total_s'] - o['total_s']) / n['total_s']:+.1f} % of this build's total")
    p = prusa.get(arg)
    if p and "support_generation_s" in p:
        steps = p.get("support_steps_s")
        print(f"  prusa-slicer support generation {p['support_generation_s']:.3f} s"
              + (f" (its own support steps {steps:.3f} s)" if steps else "")
              + f", over this build's total {p['support_generation_s'] / n['total_s']:.2f}")
PY
