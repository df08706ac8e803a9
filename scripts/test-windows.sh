#!/usr/bin/env bash
# Builds the engine, both programs and all their tests for 64-bit Windows with MinGW-w64 and runs
# the tests under Wine (the window's with Qt's offscreen platform):
#   scripts/test-windows.sh [build folder]        (default: build-win)
# Qt, zimg and libarchive for MinGW-w64 come from scripts/build-qt-mingw.sh, built once into the
# cache (about 40 minutes on 2 cores the first time). ORBEK_WINDOWS_ENGINE_ONLY=1 builds and runs the
# engine's tests alone, without Qt.
# Needs what scripts/setup.sh windows-ui installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-win}")

"$root/scripts/setup.sh" windows-ui
options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake")
if [ "${ORBEK_WINDOWS_ENGINE_ONLY:-0}" = 1 ]; then
  options+=(-DORBEK_BUILD_UI=OFF -DORBEK_MINGW_PREFIXES=)
  prefixes=""
else
  prefixes=$(nice -n 10 "$root/scripts/build-qt-mingw.sh" | paste -sd ';')
  options+=(-DORBEK_BUILD_UI=ON "-DORBEK_MINGW_PREFIXES=$prefixes")
fi
# The toolchain decides the runtime's linking at the first configure only: a folder configured
# with other libraries starts afresh (its Wine prefix stays).
if [ -f "$build/CMakeCache.txt" ] &&
  [ "$(sed -n 's/^ORBEK_MINGW_PREFIXES:STRING=//p' "$build/CMakeCache.txt")" != "$prefixes" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
"$root/scripts/build.sh" "$build" Debug "${options[@]}"

# The same Wine and prefix as the toolchain gives ctest; no display, no debug output.
wine=$(sed -n 's/^ORBEK_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
[ -x "$wine" ] || { echo "test-windows: no wine64 found" >&2; exit 1; }
# Without its preloader Wine fails a process start now and then (the address of the new process's
# shared user data taken), and a test fails by chance.
[ -x "$(dirname "$(realpath "$wine")")/wine64-preloader" ] || {
  echo "test-windows: Wine's preloader (wine64-preloader) is missing: scripts/setup.sh installs it" >&2
  exit 1
}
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

# Qt Test writes its report to the debugger (OutputDebugString), not to standard output, when the
# program has no console window, as under Wine without a display; Wine's debug output is off, so
# ctest would show nothing of a failure. QT_FORCE_STDERR_LOGGING sends it to standard output, but
# Wine hands no QT_* variable of the environment on to a Windows program: the prefix's user
# environment (the registry) carries it.
"$wine" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f \
  </dev/null >/dev/null 2>&1

# Every test runs here, the engine's terminate storm too: the console hosts (conhost.exe) that
# Wine starts for the storm's many console programs may outlive them, but a test's output goes
# through a file (cmake/wine-run.sh), so they hold no pipe of ctest's.
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
# Stop this prefix's Wine server and whatever a test left behind in it.
"$server" -k 2>/dev/null || true
exit $status
