#!/usr/bin/env bash
# Configures and builds into a folder: scripts/build.sh <folder> <build type> [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1 type=$2
shift 2
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Rebuilds of the same sources (other build folders, other checkouts) come from the compiler cache.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DORBEK_WERROR="$werror" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
