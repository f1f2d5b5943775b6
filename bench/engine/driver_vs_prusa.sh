#!/usr/bin/env bash
# The slicing driver's whole slice against Debian's prusa-slicer, in one run:
# a 518,400-triangle sphere of radius 20 mm, loaded as a scene model, sliced
# at 0.05 mm (800 layers) into a 2560x1440 .zlg by Slicer::slice
# (bench_driver_slice), beside:
# - the slicing program alone with the driver's own command and files, and
#   the conversion alone of its layer SVG (bench_driver_slice), so that the
#   driver's own share is what is left (target: below 5% of the program's
#   time): as the best runs of each, as the median of paired rounds
#   (BM_DriverShare: driver, program, conversion back to back), and as the
#   driver's own steps timed inside its runs (BM_DriverSteps), which holds
#   best on a loaded machine;
# - zqslicer-dlp on the STL and the conversion on the default threads, as
#   bench/zqslicer/slice_vs_prusa.sh times them;
# - prusa-slicer --export-sla on the same STL (2560x1440 over 120x68 mm,
#   supports and pad off).
# Usage: bench/engine/driver_vs_prusa.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
engine="$build/bin/engine/zqslicer-dlp"
driver="$build/bench/bench_driver_slice"
convert="$build/bench/bench_zlg_convert"
for f in "$engine" "$driver" "$convert"; do
  [[ -x "$f" ]] || { echo "build first: $f is missing (cmake --build build --target zqslicer-dlp bench_driver_slice bench_zlg_convert)"; exit 1; }
done
source "$root/bench/sphere_vs_prusa.sh"
need_prusa

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sphere_job "$work"
load0=$(cut -d' ' -f1 /proc/loadavg)

# Three rounds, so that the load of the machine falls on every part alike.
for round in 1 2 3; do
  ZQ_BENCH_MODEL="$work/sphere.stl" ZQ_BENCH_ENGINE="$engine" "$driver" \
    --benchmark_out="$work/driver$round.json" --benchmark_out_format=json >"$work/driver.log" 2>&1 \
    || { cat "$work/driver.log"; exit 1; }
done

t0=$(now)
slice_engine "$engine" "$work"
t1=$(now)
ZQ_BENCH_SVG="$work/sphere.svg" "$convert" --benchmark_filter='BM_ConvertZlg' \
  --benchmark_out="$work/convert.json" --benchmark_out_format=json >/dev/null 2>&1
t2=$(now)
slice_prusa "$work"
t3=$(now)
load1=$(cut -d' ' -f1 /proc/loadavg)

python3 - "$work" "$t0" "$t1" "$t2" "$t3" "$load0" "$load1" <<'PY'
import json, os, sys
work = sys.argv[1]
t0, t1, t2, t3 = map(float, sys.argv[2:6])
load0, load1 = sys.argv[6], sys.argv[7]
best = {}
pairs = []
steps = []
for b in (b for r in (1, 2, 3) for b in json.load(open(f"{work}/driver{r}.json"))["benchmarks"]):
    if "error_occurred" in b:
        sys.exit(f"{b['run_name']}: {b.get('error_message')}")
    if b.get("run_type") != "iteration":
        continue
    name = b["run_name"].split("/")[0]
    if name == "BM_DriverShare":
        pairs.append((b["whole_s"], b["program_s"], b["conversion_s"]))
    elif name == "BM_DriverSteps":
        steps.append((b["begin_s"], b["follow_s"], b["convert_s"], b["end_s"]))
    elif name not in best or b["real_time"] < best[name]["real_time"]:
        best[name] = b
median = lambda xs: sorted(xs)[len(xs) // 2]
s = lambda name: best[name]["real_time"] / 1000.0
driver, program = s("BM_DriverSlice"), s("BM_ProgramAlone")
conversion, save = s("BM_ConversionAlone"), s("BM_SaveTempModel")
d = best["BM_DriverSlice"]
overhead = driver - program - conversion
convert = json.load(open(f"{work}/convert.json"))
default = int(convert["context"]["zq_default_threads"])
by_threads = {int(b["threads"]): b["real_time"] / 1000.0 for b in convert["benchmarks"]}
engine_stl = t1 - t0
prusa = t3 - t2
print("518,400-triangle sphere, 800 layers of 0.05 mm, 2560x1440 (best of 15 runs in-process):")
print(f"  Slicer::slice into .zlg, whole:             {driver:6.2f} s  (until the program ended {d['until_program_done_s']:.2f} s, "
      f"conversion share {d['conversion_share_s']:.2f} s, files removed after 100% {d['after_100_s'] * 1000:.0f} ms, {d['MB']:.1f} MB)")
print(f"  the program alone, the driver's command:    {program:6.2f} s")
print(f"  the conversion alone, {int(best['BM_ConversionAlone']['threads'])} threads, 2 previews: {conversion:6.2f} s")
print(f"  the driver's own share:                     {overhead:6.2f} s = {overhead / program:.1%} of the program's time (target below 5%)")
print(f"    of which the temporary model file:       {save * 1000:6.1f} ms")
shares = [w - p - c for w, p, c in pairs]
pw, pp, pc, ps = (median(xs) for xs in (*zip(*pairs), shares))
print(f"Paired rounds (median of {len(pairs)}; driver, program, conversion back to back):")
print(f"  whole {pw:.3f} s, program {pp:.3f} s, conversion {pc:.3f} s")
print(f"  the driver's own share:                     {ps * 1000:6.1f} ms = {ps / pp:.1%} of the program's time (target below 5%)")
sb, sf, sc, se = (median(xs) for xs in zip(*steps))
own = median([b + e for b, f, c, e in steps])
print(f"The driver's own steps timed inside its runs (median of {len(steps)}):")
print(f"  files, program start, previews {sb * 1000:.1f} ms; removal {se * 1000:.1f} ms "
      f"(following the program {sf:.3f} s, conversion {sc:.3f} s)")
print(f"  the driver's own share:                     {own * 1000:6.1f} ms = {own / pp:.1%} of the program's time (target below 5%)")
print("As bench/zqslicer/slice_vs_prusa.sh times them (one run):")
print(f"  zqslicer-dlp on the STL:                    {engine_stl:6.2f} s")
print(f"  conversion on {default} threads:                   {by_threads[default]:6.2f} s")
print(f"prusa-slicer --export-sla on the same STL:    {prusa:6.2f} s")
print(f"  ratio of the driver's whole slice to it:    {driver / prusa:.3f}")
print(f"  ratio of program + conversion to it:        {(engine_stl + by_threads[default]) / prusa:.3f}")
print(f"(load average: {load0} before, {load1} after, on {os.cpu_count()} cores)")
PY
