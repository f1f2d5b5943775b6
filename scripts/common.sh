# Shared by run.sh, test.sh and fuzz.sh: configure and build one build tree.
# Usage: source scripts/common.sh; zq_build <build-dir> [extra cmake args...]

ZQ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$ZQ_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# The precompiled headers (ZQ_PCH in cmake/Quendralix.cmake): ccache reuses
# what is compiled with one only under these relaxations.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

zq_jobs() {
  nproc 2>/dev/null || echo 2
}

# Automoc in an existing build tree keeps its first list of headers with
# Q_OBJECT: a class added later links without its meta-object code
# ("undefined reference to vtable"). Drop the generated code when that list
# changes, so that it is made again.
zq_refresh_moc() {
  local dir=$1 list
  list=$(cd "$ZQ_ROOT" && grep -rl --include='*.h' -e Q_OBJECT -e Q_GADGET app graph engine com 2>/dev/null | sort)
  if [[ -f "$dir/.qobject-headers" && "$(cat "$dir/.qobject-headers")" != "$list" ]]; then
    find "$dir" -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
  fi
  mkdir -p "$dir" && printf '%s' "$list" >"$dir/.qobject-headers"
}

zq_build() {
  local dir=$1; shift
  zq_refresh_moc "$dir"
  cmake -S "$ZQ_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(zq_jobs)"
}
