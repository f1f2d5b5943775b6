# Shared by run.sh, test.sh and fuzz.sh: configure and build one build tree.
# Usage: source scripts/common.sh; zq_build <build-dir> [extra cmake args...]

ZQ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$ZQ_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

zq_jobs() {
  nproc 2>/dev/null || echo 2
}

zq_build() {
  local dir=$1; shift
  cmake -S "$ZQ_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(zq_jobs)"
}
