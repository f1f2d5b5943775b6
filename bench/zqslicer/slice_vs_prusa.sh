#!/usr/bin/env bash
# The slicing path against Debian's reference programs, in one run:
# - zqslicer-dlp on a UV sphere of radius 20 mm with 518,400 triangles (720
#   slices by 361 stacks), 0.05 mm layers (800 layers), given as binary STL,
#   ASCII STL and ZQM: wall time of its load, slice and export stages, timed
#   from its progress lines as they arrive (best of a few runs);
# - the ASCII STL parse alone on 8 threads and the loaders in-process
#   (bench_model_loaders);
# - the layer SVG converted into a 2560x1440 .zlg on 1, 4 and 8 threads
#   (bench_zlg_convert);
# - prusa-slicer --export-sla on the same binary STL (2560x1440 over 120x68 mm,
#   supports and pad off), and the ratio of our whole path to it;
# - MeshLoader::loadMesh on a 1,000,000-triangle binary STL against admesh
#   reading and checking it (bench_meshfiles).
# Usage: bench/zqslicer/slice_vs_prusa.sh [build-dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
engine="$build/bin/engine/zqslicer-dlp"
loaders="$build/bench/bench_model_loaders"
convert="$build/bench/bench_zlg_convert"
meshfiles="$build/bench/bench_meshfiles"
for f in "$engine" "$loaders" "$convert" "$meshfiles"; do
  [[ -x "$f" ]] || { echo "build first: $f is missing (cmake --build build --target zqslicer-dlp bench_model_loaders bench_zlg_convert bench_meshfiles)"; exit 1; }
done
source "$root/bench/sphere_vs_prusa.sh"
need_prusa
command -v admesh >/dev/null || { echo "install the reference: apt-get install admesh"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sphere_job "$work"
python3 "$here/make_sphere.py" "$work/sphere-ascii.stl" 20 720 361 ascii >/dev/null
python3 "$here/make_sphere.py" "$work/sphere.zqm" 20 720 361 >/dev/null

# Stage times of the engine, best of $runs runs per input.
python3 - "$engine" "$work" "$runs" >"$work/stages.json" <<'PY'
import json, subprocess, sys, time
engine, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
inputs = {"binary STL": "sphere.stl", "ASCII STL": "sphere-ascii.stl", "ZQM": "sphere.zqm*format:zqm"}
best = {}
for name, model in inputs.items():
    for _ in range(runs):
        start = time.perf_counter()
        p = subprocess.Popen([engine, "-C", f"{work}/job.cfg", "-M", f"file:{work}/{model}", "-S", f"{work}/sphere.svg"],
                             stdout=subprocess.PIPE, text=True, bufsize=1)
        began, stages = {}, {}
        for line in p.stdout:
            now = time.perf_counter()
            line = line.strip()
            if line.endswith(" start!"):
                began[line[:-7]] = now
            elif " finished! " in line:
                stage = line.split(" finished! ")[0]
                stages[stage] = now - began.get(stage, start)
        if p.wait() != 0:
            sys.exit(f"zqslicer-dlp failed on {model}")
        stages["total"] = time.perf_counter() - start
        old = best.get(name)
        if old is None or stages["total"] < old["total"]:
            best[name] = stages
json.dump(best, sys.stdout)
PY

# The readers print their own lines, so the figures go to files of their own.
ZQ_BENCH_MODELS="$work" "$loaders" --benchmark_repetitions="$runs" --benchmark_min_time=0.01 \
  --benchmark_out="$work/loaders.json" --benchmark_out_format=json >/dev/null 2>&1
ZQ_BENCH_SVG="$work/sphere.svg" "$convert" --benchmark_repetitions="$runs" \
  --benchmark_out="$work/convert.json" --benchmark_out_format=json >/dev/null 2>&1
"$meshfiles" --benchmark_out="$work/meshfiles.json" --benchmark_out_format=json >/dev/null 2>&1

# The reference, best of two runs.
for _ in 1 2; do
  t0=$(now)
  slice_prusa "$work"
  t1=$(now)
  echo "$t0 $t1" >>"$work/prusa.times"
done
prusa=$(python3 -c "import sys; print(min(float(b) - float(a) for a, b in (l.split() for l in open(sys.argv[1]))))" "$work/prusa.times")

python3 - "$work" "$prusa" <<'PY'
import json, os, sys
work, prusa = sys.argv[1], float(sys.argv[2])
stages = json.load(open(f"{work}/stages.json"))

def best(path):
    runs = {}
    data = json.load(open(path))
    for b in data["benchmarks"]:
        if b.get("run_type", "iteration") == "iteration" and "error_occurred" not in b:
            runs.setdefault(b["run_name"], []).append(b)
    return data, {name: min(v, key=lambda b: b["real_time"]) for name, v in runs.items()}

def ms(seconds):
    return f"{seconds * 1000:7.0f} ms"

def verdict(ok):
    return "met" if ok else "NOT met"

ascii_mb = os.path.getsize(f"{work}/sphere-ascii.stl") / 1e6
print("zqslicer-dlp on the 518,400-triangle sphere, 800 layers (wall time, best of the runs):")
for name in ("binary STL", "ASCII STL", "ZQM"):
    s = stages[name]
    extra = f", {ascii_mb / s['load']:.0f} MB/s" if name == "ASCII STL" else ""
    print(f"  {name:10}  load {ms(s['load'])}{extra}   slice {ms(s['slice'])}   export {ms(s['export'])}   whole run {ms(s['total'])}")

_, loaders = best(f"{work}/loaders.json")
def loader(name):
    return next(b for n, b in loaders.items() if n.startswith(name))
print("Loaders in-process (read, weld, adjacency):")
for name, label in (("BM_LoadBinaryStl", "binary STL"), ("BM_LoadAsciiStl", "ASCII STL"), ("BM_LoadZqm", "ZQM")):
    b = loader(name)
    print(f"  {label:10}  {b['real_time']:7.0f} ms   {b['MB/s']:6.0f} MB/s")
for threads in (1, 4, 8):
    b = loader(f"BM_ParseAsciiStl/{threads}/")
    print(f"  ASCII STL parse alone, {threads} thread(s): {b['real_time']:6.0f} ms   {b['MB/s']:6.0f} MB/s")
parse8 = loader("BM_ParseAsciiStl/8/")["MB/s"]

data, convert = best(f"{work}/convert.json")
by_threads = {int(b["threads"]): b["real_time"] / 1000 for b in convert.values()}
default = int(data["context"]["zq_default_threads"])
print("Layer SVG to a 2560x1440 .zlg (best of the runs):")
for threads in sorted(by_threads):
    mark = " (the default)" if threads == default else ""
    print(f"  {threads} thread(s): {ms(by_threads[threads])}{mark}")

engine = stages["binary STL"]["total"]
ours = engine + by_threads[default]
print(f"Our whole path (zqslicer-dlp on the binary STL, then conversion on {default} threads): {ms(ours)}")
print(f"prusa-slicer --export-sla on the same STL: {ms(prusa)}")
print(f"  ratio: {ours / prusa:.3f}")

_, meshfiles = best(f"{work}/meshfiles.json")
ours_1m = next(b for n, b in meshfiles.items() if n.startswith("BM_LoadBinaryStl"))["real_time"]
admesh = next(b for n, b in meshfiles.items() if n.startswith("BM_AdmeshReadAndCheck"))["real_time"]
print(f"MeshLoader::loadMesh, 1,000,000-triangle binary STL: {ours_1m:.0f} ms; admesh reading and checking it: "
      f"{admesh:.0f} ms; ratio {ours_1m / admesh:.3f}")

print(f"(load average while measuring: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores)")
print("Targets:")
print(f"  binary STL loaded and welded <= 100 ms: {stages['binary STL']['load'] * 1000:.0f} ms, {verdict(stages['binary STL']['load'] <= 0.1)}")
print(f"  ASCII STL parsed >= 400 MB/s on 8 threads: {parse8:.0f} MB/s, {verdict(parse8 >= 400)}")
print(f"  MeshLoader <= 0.25 of admesh: {ours_1m / admesh:.3f}, {verdict(ours_1m / admesh <= 0.25)}")
print(f"  whole path <= 0.10 of the reference: {ours / prusa:.3f}, {verdict(ours / prusa <= 0.10)}")
PY
