#!/usr/bin/env bash
# Builds the engine and its tests for 64-bit Windows with MinGW-w64 and runs them under Wine:
#   scripts/test-windows.sh [build folder]        (default: build-win)
# Needs g++-mingw-w64-x86-64-posix and wine64 (scripts/setup.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-win}")

"$root/scripts/build.sh" "$build" Debug \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DORBEK_BUILD_UI=OFF

# The same Wine and prefix as the toolchain gives ctest; no display, no debug output.
wine=$(sed -n 's/^ORBEK_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
[ -x "$wine" ] || { echo "test-windows: no wine64 found" >&2; exit 1; }
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

# The first start of Wine makes the prefix; do it once, before tests start side by side.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >"$build/wineboot.log" 2>&1 || {
    cat "$build/wineboot.log" >&2
    exit 1
  }
fi

status=0
# Now and then a test that has passed does not end under a busy Wine: its process waits on past
# the test's time limit after "PASSED". Such a test runs once more; a failure counts at once.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --repeat after-timeout:2 || status=$?
# Stop this prefix's Wine server and whatever a test left behind in it.
"$(dirname "$wine")/wineserver" -k 2>/dev/null || true
exit $status
