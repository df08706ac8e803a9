#!/usr/bin/env bash
# Renews the screenshots in docs/ for both programs, under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build-devtools"
"$root/scripts/build.sh" "$build" Release -DORBEK_BUILD_TESTS=OFF -DORBEK_BUILD_DEVTOOLS=ON
for ed in nx ks; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1100x800x24" "$build/devtools/screenshots_$ed" "$root/docs"
done
