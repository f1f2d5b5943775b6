# Shared by the whole-program benchmarks that race zqslicer-dlp against
# Debian's prusa-slicer; sourced, not run. Both slice one job: a UV sphere of
# radius 20 mm, 720 slices by 361 stacks (518,400 triangles, as many as a
# 720-segment sphere has), at 0.05 mm layers (800 layers), without raft,
# supports or pad.

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

now() { date +%s.%N; }

# Ends the script with a hint when the reference program is missing.
need_prusa() {
  command -v prusa-slicer >/dev/null || { echo "install the reference: apt-get install prusa-slicer"; exit 1; }
}

# sphere_job DIR: the mesh DIR/sphere.stl and the engine's job DIR/job.cfg.
sphere_job() {
  # 720 slices x 361 stacks: 2 * 720 * (361 - 1) = 518,400 triangles.
  python3 "$bench_dir/zqslicer/make_sphere.py" "$1/sphere.stl" 20 720 361 >/dev/null
  cat > "$1/job.cfg" <<CFG
precision = 0.1
layerHeight = 0.05

[raft]
enable = false
CFG
}

# slice_engine ENGINE DIR: the engine slices the job into DIR/sphere.svg.
slice_engine() {
  "$1" -C "$2/job.cfg" -M "file:$2/sphere.stl" -S "$2/sphere.svg" >"$2/engine.log"
}

# slice_prusa DIR: the reference slices the sphere for a 2560x1440 display of
# 120x68 mm into DIR/sphere.sl1.
slice_prusa() {
  prusa-slicer --export-sla --printer-technology SLA --layer-height 0.05 --display-width 120 --display-height 68 \
    --display-pixels-x 2560 --display-pixels-y 1440 --no-supports-enable --no-pad-enable \
    --output "$1/sphere.sl1" "$1/sphere.stl" >"$1/prusa.log" 2>&1
}
