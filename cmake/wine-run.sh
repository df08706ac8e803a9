#!/bin/sh
# Runs a Windows program under Wine, as ctest does through the MinGW toolchain file:
#   wine-run.sh <wine> <prefix> <DLL folders, separated by ':'> <program> [arguments...]
# No display, no debug output of Wine, the DLL folders in front of the program search path.
wine=$1 prefix=$2 dirs=$3
shift 3
winepath=
old_ifs=$IFS
IFS=:
for dir in $dirs; do
  [ -n "$dir" ] || continue
  # Wine's drive Z: is the root of the file system.
  winepath="$winepath${winepath:+;}Z:$(printf '%s' "$dir" | tr / '\\')"
done
IFS=$old_ifs
unset DISPLAY WAYLAND_DISPLAY
# Wine's own messages are off, but for the three that explain a program ending before it could
# say anything: an exception nothing handled, a library that could not be loaded, and memory that
# Wine could not lay out for a new process (its start then fails as "Internal error.").
export WINEDEBUG=-all,err+seh,err+module,err+virtual WINEPREFIX="$prefix"
if [ -n "$winepath" ]; then export WINEPATH="$winepath"; fi
# The program's output goes through a file: the console hosts (conhost.exe) that Wine starts for
# the console programs a test starts may outlive the test and would hold the caller's pipe open
# (ctest then waits for it to its time limit).
out=$(mktemp)
status=0
"$wine" "$@" >"$out" 2>&1 </dev/null || status=$?
cat "$out"
# Most of Wine's debug output is off: a program that ends badly after its last line says
# nothing else.
if [ "$status" -ne 0 ]; then
  if [ -s "$out" ]; then
    echo "wine-run: $(basename "$1") ended with status $status" >&2
  else
    echo "wine-run: $(basename "$1") ended with status $status and printed nothing" >&2
  fi
fi
rm -f "$out"
exit "$status"
