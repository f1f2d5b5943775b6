#!/usr/bin/env bash
# Builds Quendralix (Release with debug info) and starts it with the given
# files: models, projects, print files or sliced-layer files to open.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh"
source "$here/common.sh"

build="$ZQ_ROOT/build"
echo "Building in $build ..."
zq_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

app="$build/bin/Quendralix"
if [[ ! -x "$app" ]]; then
  echo "The build made no $app" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: set DISPLAY (or run under xvfb-run) to start build/bin/Quendralix" >&2
  exit 2
fi
echo "Running $app $*"
# Ctrl+C closes the program as File > Quit does (it may still ask to save);
# a second Ctrl+C while it asks closes it without saving.
exec "$app" "$@"
