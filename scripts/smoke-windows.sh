#!/usr/bin/env bash
# The Windows packages tried for real under Wine with Xvfb (after scripts/package-windows.sh):
#   scripts/smoke-windows.sh [--screenshot <file.png>]
# For each edition: the portable zip unpacked, the fake tool (tests/fake_tool, from the Windows
# test build build-win/) put beside the program as yt-dlp.exe and ffmpeg.exe, the program
# started: its window "<name> v<version>" must appear, and File > Exit must end it with status 0.
# Then the same after a silent install of the installer (/S), and a silent uninstall that must
# leave nothing of it behind. With --screenshot, the NX window of the zip run is saved there
# (docs/windows-nx.png in the README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
screenshot=
if [ "${1:-}" = --screenshot ]; then
  screenshot=$(realpath -m "$2")
  shift 2
fi

if [ "${1:-}" != --under-x ]; then
  exec xvfb-run -a -s "-screen 0 1100x800x24" bash "$0" --under-x "$screenshot"
fi
screenshot=$2

dist="$root/dist"
fake="$root/build-win/tests/fake_tools/yt-dlp.exe"
[ -f "$fake" ] || { echo "smoke-windows: no $fake (scripts/test-windows.sh builds it)" >&2; exit 1; }
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server="$(dirname "$(realpath "$wine")")/wineserver"
[ -x "$server" ] || server=$(command -v wineserver)

work=$(mktemp -d)
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all
unset WAYLAND_DISPLAY
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  "$server" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke-windows: FAILED: $*" >&2
  import -window root "$root/dist/smoke-windows-failure.png" 2>/dev/null &&
    echo "smoke-windows: the screen is in $root/dist/smoke-windows-failure.png" >&2
  exit 1
}
ok() { echo "smoke-windows: ok: $*"; }

"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
"$server" -w

# A Windows path of a Linux path (Wine's drive Z: is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The plan the fake yt-dlp plays: a version for the check at start, nothing else.
plan="$work/plan"
mkdir -p "$plan"
printf 'if [ "$1" = --version ]; then echo %s; exit 0; fi\nexit 0\n' "$(date +%Y.%m.%d)" \
  >"$plan/default.sh"
export FAKE_YTDLP_PLAN="$(winpath "$plan")"

# The folder Wine shows as a Windows path, as a Linux path of the prefix.
drive_c="$WINEPREFIX/drive_c"

# Starts <program.exe> and waits for its window titled <title>.
window=
class=
start() {
  local exe=$1 title=$2
  class=$(basename "$exe")
  "$wine" "$exe" >"$work/program.log" 2>&1 &
  program=$!
  local deadline=$((SECONDS + 60))
  window=
  while [ -z "$window" ]; do
    kill -0 "$program" 2>/dev/null || { cat "$work/program.log" >&2; fail "$exe ended before showing a window"; }
    [ $SECONDS -lt $deadline ] || fail "no window titled '$title' from $exe"
    window=$(xdotool search --onlyvisible --name "^$(sed 's/[.[\*^$]/\\&/g' <<<"$title")\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] || sleep 0.3
  done
  xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not shown"
}
windows_of() { xdotool search --onlyvisible --class "$class" 2>/dev/null || true; }
# Leaves through File > Exit (the last item of the first menu); status 0 within seconds.
quit_via_menu() {
  xdotool mousemove --window "$window" 22 10 click 1
  local menu="" deadline=$((SECONDS + 15))
  while [ -z "$menu" ]; do
    [ $SECONDS -lt $deadline ] || fail "the File menu did not open"
    menu=$(windows_of | grep -vx "$window" | head -1 || true)
    [ -n "$menu" ] || sleep 0.2
  done
  sleep 0.3
  local height
  height=$(xdotool getwindowgeometry "$menu" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
  xdotool mousemove --window "$menu" 30 $((height - 12)) click 1
  timeout 30 tail --pid="$program" -f /dev/null || fail "the program did not end after File > Exit"
  local status=0
  wait "$program" || status=$?
  program=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
}

edition_field() {  # edition_field <ed> APP_NAME|VERSION
  sed -n "s/.*$2 = \"\\([^\"]*\\)\".*/\\1/p" "$root/engine/editions/$1/edition_info.cpp"
}

for ed in nx ks; do
  name=$(edition_field $ed APP_NAME)
  version=$(edition_field $ed VERSION)
  base="${name// /-}-$version-win64"
  title="$name v$version"

  # ---- the portable zip ----
  unzip -q "$dist/$base.zip" -d "$work/zip-$ed"
  folder="$work/zip-$ed/$base"
  cp "$fake" "$folder/yt-dlp.exe"
  cp "$fake" "$folder/ffmpeg.exe"
  start "$folder/orbek_$ed.exe" "$title"
  # The tool check at start runs the fake yt-dlp (its call is counted).
  deadline=$((SECONDS + 30))
  until [ -f "$plan/count" ]; do
    [ $SECONDS -lt $deadline ] || fail "$name did not check its tools"
    sleep 0.3
  done
  rm -f "$plan"/count "$plan"/call_*
  ok "$base.zip: the window '$title' appears"
  if [ $ed = nx ] && [ -n "$screenshot" ]; then
    sleep 2  # the first paint and the check's hint
    import -window "$window" "$screenshot"
    ok "screenshot in $screenshot"
  fi
  quit_via_menu
  ok "$base.zip: File > Exit ends the program with status 0"

  # ---- the installer, silent, for all users ----
  "$wine" "$dist/$base-setup.exe" /S /AllUsers >"$work/setup.log" 2>&1 || fail "the installer failed"
  "$server" -w
  installed="$drive_c/Program Files/$name"
  [ -f "$installed/orbek_$ed.exe" ] || fail "no $installed/orbek_$ed.exe after /S"
  [ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
  link=$(find "$drive_c" -path "*Start Menu/Programs/$name.lnk" | head -1)
  [ -n "$link" ] || fail "no Start-menu shortcut $name.lnk"
  cp "$fake" "$installed/yt-dlp.exe"
  cp "$fake" "$installed/ffmpeg.exe"
  start "$installed/orbek_$ed.exe" "$title"
  quit_via_menu
  ok "$base-setup.exe /S: installed in Program Files with its shortcut; the window appears, Exit ends it"

  # ---- the uninstaller, silent: its own files go, the tools put beside it stay ----
  "$wine" "$installed/uninstall.exe" /S /AllUsers >"$work/uninstall.log" 2>&1 ||
    fail "the uninstaller failed"
  # The uninstaller runs a copy of itself and returns at once: wait for Wine to settle.
  "$server" -w
  left=$(cd "$installed" && find . -type f | sort | tr '\n' ' ')
  [ "$left" = "./ffmpeg.exe ./yt-dlp.exe " ] || fail "after uninstalling, left: $left"
  [ -z "$(find "$drive_c" -path "*Start Menu/Programs/$name.lnk")" ] || fail "the shortcut stays"
  ok "$base-setup.exe: the uninstaller removes its files and shortcut, and leaves the tools"
  rm -rf "$installed"
done
echo "smoke-windows: all passed"
