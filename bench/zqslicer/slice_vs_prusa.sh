#!/usr/bin/env bash
# Slices a 500,000-triangle sphere of radius 20 mm at 0.05 mm layers (800
# layers) with zqslicer-dlp and, in the same run, with Debian's prusa-slicer
# (--export-sla, 2560x1440 display of 120x68 mm, supports and pad off), and
# prints both wall times and their ratio. Usage: bench/zqslicer/slice_vs_prusa.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
engine="$build/bin/engine/zqslicer-dlp"
[[ -x "$engine" ]] || { echo "build the engine first: $engine is missing"; exit 1; }
source "$root/bench/sphere_vs_prusa.sh"
need_prusa

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sphere_job "$work"

t0=$(now)
slice_engine "$engine" "$work"
t1=$(now)
slice_prusa "$work"
t2=$(now)

layers=$(grep -o 'layercount="[0-9]*"' "$work/sphere.svg")
python3 - "$t0" "$t1" "$t2" "$layers" <<'PY'
import sys
t0, t1, t2 = map(float, sys.argv[1:4])
e, p = t1 - t0, t2 - t1
print(f"zqslicer-dlp: {e:.2f} s ({sys.argv[4]}), {800 / e:.0f} layers/s")
print(f"prusa-slicer --export-sla: {p:.2f} s")
print(f"ratio engine/reference: {e / p:.1%} (target at most 30%)")
PY
