#!/usr/bin/env bash
# Configures and builds into a folder: scripts/build.sh <folder> <build type> [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1 type=$2
shift 2
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DORBEK_WERROR="$werror" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
