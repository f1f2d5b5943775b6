#!/usr/bin/env bash
# What a user waits for, against Debian's prusa-slicer GUI in one run, both
# under one Xvfb display, run after run interleaved:
# - launch to the first window (the first window of at least 400x300 pixels
#   mapped on the display: prusa-slicer's 1000x600 frame before its splash,
#   our main window; a smaller one, such as a panel page that flashed up
#   while the window was built, is no window a user waits for);
# - launch to the model drawn: for Quendralix the first frame after the
#   load's result, which it logs with the monotonic clock when
#   QUENDRALIX_TRACE=1; for prusa-slicer the end of its file load, from its
#   own log (the undo snapshot of the loaded object, --loglevel=3);
# - launch to idle: the moment from which the process used at most 20 ms of
#   processor time in the following second;
# for no model, a 20 mm cube and a 501,264-triangle binary STL (a UV sphere,
# 25 MB); best and median of the runs, and the ratios of the medians.
# Then the G-code preview: a print file of about 63 MB written by
# prusa-slicer, read by the preview's reader and loaded into a preview model
# (bench_gcode_load: best of its runs, MB/s).
# Last the driver's own share of the start: a window context like the 3D
# view's (four samples per pixel) against one without multisampling
# (bench_view_context, under the same display).
#
# Usage: bench/app/start_vs_peer.sh [build-dir] [runs] [earlier-build-dir]
# With an earlier build (a folder holding bin/ and bench/ of another commit)
# its program runs in the same rounds, and its G-code figures follow.
# ZQ_BENCH_CPUS=6,7 pins both programs, the X server (and the G-code bench)
# to those cores.
# Generated files are kept in ${ZQ_BENCH_CACHE:-$HOME/.cache/quendralix-bench}.
# Needs: Xvfb, xev (x11-utils), prusa-slicer, locales (localedef en_US).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
earlier=${3:+$(cd "$3" && pwd)}
prog="$build/bin/Quendralix"
gload="$build/bench/bench_gcode_load"
vctx="$build/bench/bench_view_context"
for f in "$prog" "$gload" "$vctx" ${earlier:+"$earlier/bin/Quendralix" "$earlier/bench/bench_gcode_load"}; do
  [[ -x "$f" ]] || { echo "build first: $f is missing (cmake --build build --target Quendralix bench_gcode_load bench_view_context)"; exit 1; }
done
for tool in Xvfb xev prusa-slicer localedef; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb x11-utils prusa-slicer locales"; exit 1; }
done
pin=()
[[ -n "${ZQ_BENCH_CPUS:-}" ]] && pin=(taskset -c "$ZQ_BENCH_CPUS")

cache=${ZQ_BENCH_CACHE:-$HOME/.cache/quendralix-bench}
mkdir -p "$cache"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The models: a 20 mm cube and the 501k-triangle sphere (708 x 355: 2 * 708 * 354 triangles).
python3 - "$cache/cube20.stl" <<'PY'
import struct, sys
v = [(x, y, z) for x in (-10, 10) for y in (-10, 10) for z in (0, 20)]
faces = [(0, 2, 6), (0, 6, 4), (1, 5, 7), (1, 7, 3), (0, 4, 5), (0, 5, 1),
         (2, 3, 7), (2, 7, 6), (0, 1, 3), (0, 3, 2), (4, 6, 7), (4, 7, 5)]
with open(sys.argv[1], 'wb') as f:
    f.write(b'cube 20 mm'.ljust(80, b' ') + struct.pack('<I', len(faces)))
    for a, b, c in faces:
        f.write(struct.pack('<3f', 0, 0, 0) + b''.join(struct.pack('<3f', *v[k]) for k in (a, b, c)) + b'\0\0')
PY
[[ -s "$cache/sphere501k.stl" ]] || python3 "$root/bench/zqslicer/make_sphere.py" "$cache/sphere501k.stl" 30 708 355 >/dev/null

# prusa-slicer's configuration folder: a printer of its own bundle chosen, so
# it skips its first-run wizard; no update checks, hints or system-info
# question. Its language switch needs a real en_US locale, built here
# privately when the system has none.
psdata="$work/psdata"
mkdir -p "$psdata/vendor"
cp /usr/share/PrusaSlicer/profiles/PrusaResearch.ini "$psdata/vendor/"
cat > "$psdata/PrusaSlicer.ini" <<'INI'
autocenter = 0
background_processing = 0
preset_update = 0
show_hints = 0
show_splash_screen = 1
version = 2.5.0+UNKNOWN
version_check = 0
version_system_info_sent = 2.5.0+UNKNOWN
[presets]
filament = Prusament PLA
print = 0.20mm QUALITY @MK3
printer = Original Prusa i3 MK3S & MK3S+
[vendor:PrusaResearch]
MK3S = 0.4
INI
mkdir -p "$work/locale"
localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8" >/dev/null 2>&1 || true

# The 63 MB print file: a 110 mm sphere sliced by prusa-slicer at 0.05 mm.
gcode="$cache/sphere110.gcode"
if [[ ! -s "$gcode" ]]; then
  python3 "$root/bench/zqslicer/make_sphere.py" "$work/gsphere.stl" 55 240 120 >/dev/null
  echo "writing the print file with prusa-slicer (once, kept in $cache) ..."
  LOCPATH="$work/locale" LC_ALL=en_US.UTF-8 prusa-slicer --datadir "$psdata" --export-gcode --layer-height 0.05 \
    --first-layer-height 0.2 --fill-density 40% --perimeters 3 --center 100,100 --output "$gcode" "$work/gsphere.stl" \
    >"$work/prusa-gcode.log" 2>&1 || { tail -5 "$work/prusa-gcode.log"; exit 1; }
fi

# One display for the whole run.
display=:$((90 + RANDOM % 400))
"${pin[@]}" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

python3 - "$display" "$runs" "$prog" "$psdata" "$work" "$cache" "${earlier:+$earlier/bin/Quendralix}" "${pin[@]}" <<'PY'
import os, re, shutil, signal, statistics, subprocess, sys, threading, time

display, runs, prog, psdata, work, cache = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6]
earlier = sys.argv[7]
pin = sys.argv[8:]
programs = [('ours', prog)] + ([('earlier', earlier)] if earlier else [])
tick = os.sysconf('SC_CLK_TCK')
QUIET_TICKS = max(1, round(0.02 * tick))  # 20 ms of processor time in a second
models = {'no model': None, '20 mm cube': f'{cache}/cube20.stl', '501k-triangle STL': f'{cache}/sphere501k.stl'}

# Every window of at least 400x300 mapped on the display, with the moment of its mapping.
maps, sizes, lock = [], {}, threading.Lock()
xev = subprocess.Popen(['stdbuf', '-oL', 'xev', '-display', display, '-root', '-event', 'substructure'],
                       stdout=subprocess.PIPE, text=True, bufsize=1)
def watch():
    kind = None
    for line in xev.stdout:
        now = time.monotonic()
        m = re.match(r'^(\w+) event,', line)
        if m:
            kind = m.group(1)
            continue
        if kind in ('CreateNotify', 'ConfigureNotify'):
            win = re.search(r'window (0x[0-9a-f]+)', line)
            wh = re.search(r'width (\d+), height (\d+)', line)
            if win and wh:
                with lock:
                    sizes[win.group(1)] = (int(wh.group(1)), int(wh.group(2)))
        elif kind == 'MapNotify':
            win = re.findall(r'window (0x[0-9a-f]+)', line)
            if win:
                with lock:
                    w, h = sizes.get(win[-1], (0, 0))
                    if w >= 400 and h >= 300:
                        maps.append(now)
threading.Thread(target=watch, daemon=True).start()
time.sleep(0.5)

def cpu_ticks(pid):
    try:
        with open(f'/proc/{pid}/stat') as f:
            fields = f.read().rsplit(')', 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError):
        return None

def launch(cmd, env, log, drawn_of, need_drawn, limit=60.0):
    """Runs one program until it has been quiet for a second; its times from the launch."""
    with lock:
        seen = len(maps)
    wall0 = time.time()
    t0 = time.monotonic()
    with open(log, 'w') as out:
        p = subprocess.Popen(pin + cmd, env=env, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
    samples, i0, k = [], None, 0
    mapped = drawn = idle = None
    while time.monotonic() - t0 < limit and idle is None:
        now, ticks = time.monotonic(), cpu_ticks(p.pid)
        if ticks is None:
            break
        samples.append((now, ticks))
        with lock:
            mapped = maps[seen] if len(maps) > seen else None
        if need_drawn and drawn is None:
            drawn = drawn_of(log)
        if mapped is not None and (drawn is not None or not need_drawn):
            start = max(mapped, drawn) if drawn is not None else mapped
            if i0 is None:
                i0 = 0
                while i0 + 1 < len(samples) and samples[i0 + 1][0] <= start:
                    i0 += 1
            # The first sample from which the next second took at most QUIET_TICKS.
            while i0 < len(samples):
                k = max(k, i0)
                while k < len(samples) and samples[k][0] - samples[i0][0] < 1.0:
                    k += 1
                if k >= len(samples):
                    break
                if samples[k][1] - samples[i0][1] <= QUIET_TICKS:
                    j = i0  # back to the last moment the counter moved
                    while j > 0 and samples[j - 1][1] == samples[i0][1] and samples[j - 1][0] >= start:
                        j -= 1
                    idle = samples[j][0]
                    break
                i0 += 1
        time.sleep(0.01)
    os.killpg(p.pid, signal.SIGKILL)
    p.wait()
    with lock:
        mapped = maps[seen] if len(maps) > seen else None
    if drawn is None:
        drawn = drawn_of(log)
    rel = lambda t: None if t is None else t - t0
    return rel(mapped), rel(drawn), rel(idle)

def ours_drawn(log):
    try:
        with open(log) as f:
            for line in f:
                if line.startswith('quendralix-trace ') and ' first frame after load' in line:
                    return float(line.split()[1])
    except OSError:
        pass
    return None

stamp = re.compile(r'^\[(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\.(\d+)\]')
def prusa_drawn(log):
    # The first undo snapshot after the empty project's is the loaded
    # object's. Its log has wall-clock stamps in local time; turned into this
    # clock's seconds.
    try:
        with open(log, errors='replace') as f:
            for line in f:
                if 'Undo / Redo snapshot taken:' in line and 'taken: New Project' not in line:
                    m = stamp.match(line)
                    if m:
                        y, mo, d, h, mi, s, frac = m.groups()
                        t = time.mktime((int(y), int(mo), int(d), int(h), int(mi), int(s), 0, 0, -1)) + float('0.' + frac)
                        return time.monotonic() - (time.time() - t)
    except OSError:
        pass
    return None

base_env = dict(os.environ, DISPLAY=display)
for k in ('QT_QPA_PLATFORM', 'WAYLAND_DISPLAY', 'QUENDRALIX_TRACE'):
    base_env.pop(k, None)

# Quendralix's home: settings written by a first run that was closed, so the
# measured runs ask no first-run question.
ours_home0 = f'{work}/home0'
os.makedirs(ours_home0)
env = dict(base_env, HOME=ours_home0, TMPDIR=ours_home0 + '/tmp', QUENDRALIX_TRACE='1')
os.makedirs(env['TMPDIR'])
p = subprocess.Popen(pin + [prog], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(6)
p.send_signal(signal.SIGTERM)
try:
    p.wait(20)
except subprocess.TimeoutExpired:
    p.kill(); p.wait()
# And prusa-slicer's folder after one run of its own (caches filled).
ps0 = f'{work}/ps0'
shutil.copytree(psdata, ps0)
p = subprocess.Popen(pin + ['prusa-slicer', '--datadir', ps0], env=dict(base_env, LOCPATH=f'{work}/locale', LC_ALL='en_US.UTF-8'),
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(8)
p.kill(); p.wait()

results = {}  # (case, who) -> list of (first, drawn, idle)
for r in range(runs):
    for case, model in models.items():
        files = [model] if model else []
        for who, program in programs:
            home = f'{work}/home-run'
            shutil.rmtree(home, ignore_errors=True)
            shutil.copytree(ours_home0, home, symlinks=True)
            env = dict(base_env, HOME=home, TMPDIR=home + '/tmp', QUENDRALIX_TRACE='1')
            got = launch([program] + files, env, f'{work}/ours.log', ours_drawn, model is not None)
            results.setdefault((case, who), []).append(got)
        ps = f'{work}/ps-run'
        shutil.rmtree(ps, ignore_errors=True)
        shutil.copytree(ps0, ps)
        env = dict(base_env, LOCPATH=f'{work}/locale', LC_ALL='en_US.UTF-8')
        got = launch(['prusa-slicer', '--loglevel=3', '--datadir', ps] + files, env, f'{work}/prusa.log', prusa_drawn,
                     model is not None)
        results.setdefault((case, 'prusa'), []).append(got)
    print(f'run {r + 1}/{runs} done', file=sys.stderr)

def fmt(v):
    return '   -  ' if v is None else f'{v:6.3f}'
def stats(values):
    v = [x for x in values if x is not None]
    return (min(v), statistics.median(v)) if v else (None, None)

print(f'\nlaunch to ... in seconds, best / median of {runs} runs (Quendralix vs prusa-slicer, ratio of medians)')
head = f'{"case":<20} {"measure":<13} {"ours best":>9} {"ours med":>9} {"peer best":>9} {"peer med":>9} {"ratio":>6}'
print(head + (f' {"earlier med":>11} {"ratio":>6}' if earlier else ''))
for case in models:
    for i, measure in enumerate(('first window', 'model drawn', 'idle')):
        if measure == 'model drawn' and models[case] is None:
            continue
        ob, om = stats([x[i] for x in results[(case, 'ours')]])
        pb, pm = stats([x[i] for x in results[(case, 'prusa')]])
        ratio = f'{om / pm:6.2f}' if om and pm else '   -  '
        row = f'{case:<20} {measure:<13} {fmt(ob):>9} {fmt(om):>9} {fmt(pb):>9} {fmt(pm):>9} {ratio:>6}'
        if earlier:
            eb, em = stats([x[i] for x in results[(case, 'earlier')]])
            row += f' {fmt(em):>11} {(f"{em / pm:6.2f}" if em and pm else "   -  "):>6}'
        print(row)
print('(prusa-slicer\'s "model drawn" is the end of its load in its own log, a little before its frame)', flush=True)
xev.kill()
PY

echo
echo "G-code preview: $(du -m "$gcode" | cut -f1) MB written by prusa-slicer"
ZQ_GCODE="$gcode" "${pin[@]}" "$gload"
if [[ -n "$earlier" ]]; then
  echo "the earlier build:"
  ZQ_GCODE="$gcode" "${pin[@]}" "$earlier/bench/bench_gcode_load"
fi
echo
echo "The OpenGL driver's cost of a window context like the 3D view's:"
DISPLAY="$display" "${pin[@]}" "$vctx" 2>/dev/null | grep BM_
