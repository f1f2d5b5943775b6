#!/usr/bin/env bash
# Start and close soak (not part of CI): starts the built program many times
# with a model and one settings folder, ends half of the runs by SIGTERM or
# SIGINT at a random moment (start-up, model load, idle; a second signal
# when the close waits on a question) and kills the other half hard, and
# reports every run that aborted, hung past 10 s after its signals, or left
# settings the next start could not read.
#
# Usage: scripts/soak.sh [runs] [build-dir]        (defaults: 200, build)
#   LOAD=1      busy loops (stress) on the cores the soak may use, beside it
#   CPUS=2-7    keeps the program (and the busy loops) on these cores
#   SEED=n      the random choices of a run again
#   KEEP=1      keeps the work folder (logs of every run) at the end
# Needs a display, or runs itself under xvfb-run. An ASAN=1 build tree
# (build-asan) works the same; its reports, leaks at the end included, end a
# run with a non-zero code.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
runs=${1:-200}
build=${2:-$root/build}
[[ "$build" = /* ]] || build="$root/$build"
prog="$build/bin/Quendralix"
if [[ ! -x "$prog" ]]; then
  echo "no program at $prog: build it first" >&2
  exit 2
fi
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# A soak started in the background of a shell without job control has SIGINT
# ignored, which no trap undoes and every child inherits: a SIGINT that came
# while a run was still taskset (before the program's own exec) was thrown
# away, and the program ran on as if never asked. The soak starts again with
# the default action, so that such a signal ends the run as the early end it
# is. Job control keeps the runs' own SIGINT from being ignored by the shell.
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)
if (( (16#$ignored & (1 << 1 | 1 << 14)) != 0 )); then
  exec env --default-signal=INT,TERM "$0" "$@"
fi
set -m
RANDOM=${SEED:-$$}
pin=()
[[ -n "${CPUS:-}" ]] && pin=(taskset -c "$CPUS")
work=$(mktemp -d "${TMPDIR:-/tmp}/quendralix-soak.XXXXXX")
export HOME="$work/home"
mkdir -p "$HOME/.Quendralix" "$work/tmp" "$work/runs"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME QT_QPA_PLATFORM
# Settings of this version, as after a first start whose machine question
# was answered; the runs then share and rewrite them.
version=$(sed -n 's/.*kSettingsVersion = "\([^"]*\)".*/\1/p' "$root/app/src/back/ConfigMgr.cpp")
printf '[General]\nversion=%s\n' "$version" >"$HOME/.Quendralix/config"
# An ASAN=1 tree: its reports, leaks at the end included, end the run with a
# non-zero code. A plugin Qt unloads before the leak check takes the
# pointers in its own globals along, so that what it still holds looks
# lost, from a place no suppression can name: the runs keep every library
# loaded to the end (a dlclose that does nothing, after the sanitizer's own
# library), and only what is really lost is reported.
# No interception of dynamic TLS: see scripts/test.sh.
export ASAN_OPTIONS="intercept_tls_get_addr=0:${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
preload=()
asan_lib=$(ldd "$prog" | sed -n 's/.*libasan[^ ]* => \([^ ]*\).*/\1/p')
if [[ -n "$asan_lib" ]]; then
  printf 'int dlclose(void* handle) { (void)handle; return 0; }\n' >"$work/keep.c"
  cc -shared -fPIC -o "$work/keep.so" "$work/keep.c" || exit 2
  preload=(env "LD_PRELOAD=$asan_lib:$work/keep.so")
fi
# How long a start may take to show its view or load its model: a sanitizer
# build under load takes minutes.
start_wait=$([[ -n "$asan_lib" ]] && echo 300000 || echo 30000)
model="$work/cube.stl"
python3 - "$model" <<'EOF'
import struct, sys
# A 10 mm cube, binary STL.
v = [(x, y, z) for x in (-5, 5) for y in (-5, 5) for z in (0, 10)]
faces = [(0, 2, 3), (0, 3, 1), (4, 5, 7), (4, 7, 6), (0, 1, 5), (0, 5, 4),
         (2, 6, 7), (2, 7, 3), (0, 4, 6), (0, 6, 2), (1, 3, 7), (1, 7, 5)]
with open(sys.argv[1], "wb") as f:
    f.write(b"\0" * 80 + struct.pack("<I", len(faces)))
    for a, b, c in faces:
        f.write(struct.pack("<3f", 0, 0, 0))
        for i in (a, b, c):
            f.write(struct.pack("<3f", *v[i]))
        f.write(b"\0\0")
EOF

stress_pid=
cleanup() {
  [[ -n "$stress_pid" ]] && kill "$stress_pid" 2>/dev/null && wait "$stress_pid" 2>/dev/null
  [[ -n "${KEEP:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT
if [[ "${LOAD:-0}" == "1" ]]; then
  cores=$(if [[ -n "${CPUS:-}" ]]; then taskset -c "$CPUS" nproc; else nproc; fi)
  "${pin[@]}" stress --cpu "$cores" >/dev/null 2>&1 &
  stress_pid=$!
  echo "busy loops on $cores cores (stress, pid $stress_pid)"
fi

now_ms() { date +%s%3N; }
# Waits until the log holds the text or the program has ended; 1 on time-out.
wait_log() { # log pid text ms
  local end=$(( $(now_ms) + $4 ))
  while (( $(now_ms) < end )); do
    grep -qF -- "$3" "$1" 2>/dev/null && return 0
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.02
  done
  return 1
}
# Waits for the program's end for at most ms; its status in $status, or
# "hung".
wait_end() { # pid ms
  local end=$(( $(now_ms) + $2 ))
  while kill -0 "$1" 2>/dev/null; do
    if (( $(now_ms) >= end )); then status=hung; return; fi
    sleep 0.02
  done
  wait "$1"
  status=$?
}

declare -i signalled=0 killed=0 faults=0 seconds=0 early=0
declare -a close_ms=()
faults_text=""
fault() { faults+=1; faults_text+="  run $1: $2"$'\n'; echo "FAULT run $1: $2"; }

for (( i = 1; i <= runs; i++ )); do
  dir="$work/runs/$i"
  mkdir -p "$dir"
  export TMPDIR="$work/tmp"
  log="$TMPDIR/.Quendralix/ui.log"
  rm -f "$log"
  way=$(( RANDOM % 2 ))              # 0 signal, 1 hard kill
  moment=$(( RANDOM % 3 ))           # 0 start-up, 1 load, 2 idle
  names=(start-up load idle)
  sig=$([[ $(( RANDOM % 2 )) == 0 ]] && echo TERM || echo INT)
  start=$(now_ms)
  "${pin[@]}" "${preload[@]}" "$prog" "$model" >"$dir/stdout" 2>"$dir/stderr" &
  pid=$!
  case $moment in
    0) sleep "0.$(printf %03d $(( RANDOM % 1000 )))" ;;
    1) wait_log "$log" "$pid" "graphics view width: " $start_wait
       sleep "0.$(printf %03d $(( RANDOM % 200 )))" ;;
    2) wait_log "$log" "$pid" "task ended: TaskLoadFile" $start_wait
       sleep "0.$(printf %03d $(( RANDOM % 1000 )))" ;;
  esac
  what="${names[$moment]}"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; code=$?
    fault "$i" "ended on its own with code $code before the $what ($(tail -c 300 "$dir/stderr" | tr '\n' ' '))"
  elif (( way == 1 )); then
    killed+=1
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
  else
    signalled+=1
    kill -"$sig" "$pid"
    last=$(now_ms)
    # A close with a changed plate asks whether to save: a second signal.
    if ! wait_log "$log" "$pid" "the close waits on" 10000; then
      fault "$i" "neither closed nor asked 10 s after SIG$sig at $what (log ends: $(tail -1 "$log" 2>/dev/null))"
    fi
    if kill -0 "$pid" 2>/dev/null && grep -qF "the close waits on" "$log"; then
      kill -"$sig" "$pid"
      last=$(now_ms)
    fi
    wait_end "$pid" 10000
    code=$status
    taken=$(( $(now_ms) - last ))
    signo=$([[ $sig == TERM ]] && echo 15 || echo 2)
    if [[ "$code" == hung ]]; then
      fault "$i" "still running 10 s after its last SIG$sig at $what (log ends: $(tail -1 "$log" 2>/dev/null))"
      kill -KILL "$pid"; wait "$pid" 2>/dev/null
    elif [[ "$code" == $(( 128 + signo )) && ! -s "$log" ]]; then
      # Before the application (and its handlers) existed: the signal's
      # own default end, with nothing written yet.
      early+=1
    elif [[ "$code" != 0 ]]; then
      fault "$i" "code $code after SIG$sig at $what ($(tail -c 300 "$dir/stderr" | tr '\n' ' '))"
    else
      close_ms+=("$taken")
      echo "$taken ms: run $i, SIG$sig at $what" >>"$work/ends"
    fi
  fi
  grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:\|stack smashing\|Aborted" "$dir/stderr" 2>/dev/null &&
    fault "$i" "$(grep -m1 "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:\|stack smashing\|Aborted" "$dir/stderr")"
  # What the start made of the settings the run before left.
  if grep -q "cannot be read\|settings of version\|not saved to" "$log" 2>/dev/null; then
    fault "$i" "settings: $(grep -m1 "cannot be read\|settings of version\|not saved to" "$log")"
  fi
  cp "$log" "$dir/ui.log" 2>/dev/null
  seconds+=$(( ($(now_ms) - start) / 1000 ))
done

echo
echo "runs: $runs (signal $signalled, hard kill $killed), faults: $faults, ${seconds} s"
echo "signals before the handlers were in place (ended by the signal itself): $early"
if (( ${#close_ms[@]} > 0 )); then
  sorted=$(printf '%s\n' "${close_ms[@]}" | sort -n)
  n=${#close_ms[@]}
  echo "end after the last signal (ms): median $(sed -n "$(( (n + 1) / 2 ))p" <<<"$sorted"), max $(tail -1 <<<"$sorted")"
  echo "slowest:"; sort -rn "$work/ends" | head -3 | sed 's/^/  /'
fi
[[ -n "$faults_text" ]] && printf 'faults:\n%s' "$faults_text"
(( faults == 0 ))
