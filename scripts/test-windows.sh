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

# One Wine server for the whole run, started here with its output going nowhere. Otherwise a
# test that happens to start the server hands it that test's output pipe, and ctest waits for
# the pipe to close, past the test's end, until its time limit.
server="$(dirname "$wine")/wineserver"
"$server" -k 2>/dev/null || true
"$server" -w 2>/dev/null || true
"$server" -p </dev/null >/dev/null 2>&1
"$wine" wineboot </dev/null >/dev/null 2>&1 || true

status=0
storm=BadTools.TerminateStormLeavesNoProcessAndNoStrayCode
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E "^$storm\$" || status=$?
# The terminate storm is left out under Wine: there it leaves Wine's console hosts (conhost.exe)
# behind, which hold ctest's pipe past the test's end, and run after the other tests it can hang
# in Wine itself. It runs natively in every Linux test run; the Windows program's own test run
# (on Windows) is where it belongs.
# Stop this prefix's Wine server and whatever a test left behind in it.
"$server" -k 2>/dev/null || true
exit $status
