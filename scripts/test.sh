#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
build="$root/build"
"$root/scripts/build.sh" "$build" Debug
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The engine, the programs and their tests built for Windows with MinGW-w64, the tests run under
# Wine (Qt for MinGW-w64 is built once into ~/.cache/orbek, outside the clone).
"$root/scripts/test-windows.sh" "$root/build-win"
# The Windows zip and installer of each program, built (Release) and tried under Wine with Xvfb:
# the window appears, File > Exit ends it cleanly, the installer and uninstaller work silently.
"$root/scripts/package-windows.sh" "$root/build-win-release"
"$root/scripts/smoke-windows.sh"
"$root/scripts/test-packaging.sh"  # the .deb packages: built, installed, tried under Xvfb, removed
