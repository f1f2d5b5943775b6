#!/usr/bin/env bash
# Builds Quendralix (Release with debug info) and starts it with the given files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh"
source "$here/common.sh"

build="$ZQ_ROOT/build"
echo "Building in $build ..."
zq_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

app="$build/bin/Quendralix"
engine="$build/bin/engine/zqslicer-dlp"
if [[ ! -x "$app" && -x "$engine" ]]; then
  # Until the application exists, the arguments go to the slicing engine.
  echo "Running $engine $*"
  exec "$engine" "$@"
fi
if [[ ! -x "$app" ]]; then
  echo "The interactive application is not part of this code base yet; built programs:"
  find "$build/bin" -maxdepth 2 -type f -executable 2>/dev/null | sed "s|^$ZQ_ROOT/||" | sort
  exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: set DISPLAY (or run under xvfb-run) to start $app" >&2
  exit 1
fi
echo "Running $app $*"
exec "$app" "$@"
