#!/usr/bin/env bash
# The whole road from a mesh to the printer's file, against Debian's
# prusa-slicer in the same run: a 518,400-triangle sphere of radius 20 mm at
# 0.05 mm layers (800 layers) is sliced by zqslicer-dlp and its layer SVG
# converted into a 2560x1440 .zlg (bench_zlg_convert: one thread, the default and
# eight); prusa-slicer --export-sla slices the same mesh for a
# 2560x1440 display of 120x68 mm (supports and pad off).
# Usage: bench/engine/slice_zlg_vs_prusa.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
engine="$build/bin/engine/zqslicer-dlp"
convert="$build/bench/bench_zlg_convert"
for f in "$engine" "$convert"; do
  [[ -x "$f" ]] || { echo "build first: $f is missing (cmake --build build --target zqslicer-dlp bench_zlg_convert)"; exit 1; }
done
source "$root/bench/sphere_vs_prusa.sh"
need_prusa

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sphere_job "$work"

t0=$(now)
slice_engine "$engine" "$work"
t1=$(now)
ZQ_BENCH_SVG="$work/sphere.svg" "$convert" --benchmark_format=json >"$work/convert.json" 2>"$work/convert.log"
t2=$(now)
slice_prusa "$work"
t3=$(now)

layers=$(grep -o 'layercount="[0-9]*"' "$work/sphere.svg" | grep -o '[0-9]*')
python3 - "$t0" "$t1" "$t3" "$t2" "$layers" "$work/convert.json" <<'PY'
import json, sys
t0, t1, t3, t2 = map(float, sys.argv[1:5])
layers = int(sys.argv[5])
runs = {int(b["threads"]): b["real_time"] / 1000.0 for b in json.load(open(sys.argv[6]))["benchmarks"]}
engine, prusa = t1 - t0, t3 - t2
print(f"zqslicer-dlp: {engine:.2f} s ({layers} layers)")
for threads, secs in sorted(runs.items()):
    print(f"convertToZlg, {threads} thread(s): {secs:.2f} s ({layers / secs:.0f} layers/s)")
# The application converts with the default threads.
default = json.load(open(sys.argv[6]))["context"].get("zq_default_threads")
ours = engine + runs[int(default)]
print(f"prusa-slicer --export-sla: {prusa:.2f} s")
print(f"engine + conversion: {ours:.2f} s = {ours / prusa:.1%} of the reference (target below 100%)")
PY
