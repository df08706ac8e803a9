#!/usr/bin/env bash
# Runs the Windows suite again and again under load, to show that it does not fail by chance:
#   scripts/soak-windows.sh [runs] [build folder]      (default: 20 runs, build-win)
# A CPU hog (one busy process per core, or ORBEK_SOAK_HOGS of them on a machine shared with other
# work) runs beside it the whole time. Each run's output is kept in <build folder>/soak/run-<n>.log
# and a line per run goes to <build folder>/soak/summary; it stops at the first failing run and
# exits with its status.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
build=$(realpath -m "${2:-$root/build-win}")
soak="$build/soak"
mkdir -p "$soak"
: >"$soak/summary"

hog_count=${ORBEK_SOAK_HOGS:-$(nproc)}
hogs=()
for _ in $(seq "$hog_count"); do
  yes >/dev/null &
  hogs+=($!)
done
trap 'kill "${hogs[@]}" 2>/dev/null || true' EXIT

for i in $(seq "$runs"); do
  start=$(date +%s)
  status=0
  "$root/scripts/test-windows.sh" "$build" >"$soak/run-$i.log" 2>&1 || status=$?
  line="run $i of $runs: status $status, $(($(date +%s) - start)) s, load $(cut -d' ' -f1 /proc/loadavg), $hog_count hogs"
  echo "$line" | tee -a "$soak/summary"
  [ "$status" -eq 0 ] || exit "$status"
done
