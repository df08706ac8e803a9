#!/usr/bin/env bash
# The Windows packages tried for real under Wine with Xvfb (after scripts/package-windows.sh):
#   scripts/smoke-windows.sh [--screenshot <file.png>] [--screenshot-de <file.png>] [nx|ks ...]
#                                                                       (default: both)
# For each edition: the portable zip unpacked, the fake tool (tests/fake_tool) put beside the
# program as yt-dlp.exe and ffmpeg.exe, the program started: its window "<name> v<version>" must
# appear and run the tool check, and File > Exit must end it with status 0, leaving no process
# behind in the Wine prefix. Then a silent install of the installer (/S; NX for all users into
# Program Files, KS for the current user); the installed program, with no tool anywhere, gets them
# as a new user does (the hint's Get the tools…, Get all, from the tests' release server on
# 127.0.0.1) into %LOCALAPPDATA%\ORBEK\tools and downloads a link pasted into it with them; then
# it starts again with the fake tool beside it, and a silent uninstall must remove exactly what it
# installed and its shortcut. With --screenshot, the NX window of the zip run is
# saved there (docs/windows-nx.png in the README); with --screenshot-de, the same window in German
# (docs/windows-nx-de.png), the language chosen in a settings file beside the program.
# Works in build-win-smoke/ (its own Wine prefix and its own X server on a free display); every
# wait has a time limit, and whatever it started is stopped when it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
screenshot=
screenshot_de=
while [ $# -ge 2 ]; do
  case $1 in
    --screenshot) screenshot=$(realpath -m "$2") ;;
    --screenshot-de) screenshot_de=$(realpath -m "$2") ;;
    *) break ;;
  esac
  shift 2
done
editions=("$@")
[ ${#editions[@]} -gt 0 ] || editions=(nx ks)

dist="$root/dist"
work="$root/build-win-smoke"
host=x86_64-w64-mingw32
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server="$(dirname "$(realpath "$wine")")/wineserver"
[ -x "$server" ] || server=$(command -v wineserver)

prefix="$work/wineprefix"
rm -rf "$work"
mkdir -p "$work"
# As on a clean machine: no extra DLL folders or DLL choices from the caller.
unset WAYLAND_DISPLAY DISPLAY WINEPATH WINEDLLOVERRIDES

program=
xvfb=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  # Only this prefix's server and what runs in it.
  WINEPREFIX=$prefix timeout 30 "$server" -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$prefix"
}
trap cleanup EXIT

fail() {
  echo "smoke-windows: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ] && timeout 20 import -window root "$work/failure.png" 2>/dev/null; then
    echo "smoke-windows: the screen is in $work/failure.png" >&2
  fi
  exit 1
}
ok() { echo "smoke-windows: ok: $*"; }

# The Windows programs running in this prefix (Wine's own services included), and its server.
prefix_processes() {
  local dir command
  for dir in /proc/[0-9]*; do
    { tr '\0' '\n' <"$dir/environ" | grep -qxF "WINEPREFIX=$prefix"; } 2>/dev/null || continue
    command=$({ tr '\0' ' ' <"$dir/cmdline"; } 2>/dev/null | sed 's/ *$//') || continue
    case $command in *.exe* | *wineserver*) echo "${dir#/proc/} $command" ;; esac
  done
}
# Waits until every process of the prefix has ended, and its server with them.
settle() {
  timeout "${1:-60}" "$server" -w 2>/dev/null ||
    fail "processes left in the prefix: $(prefix_processes | tr '\n' ';')"
}

# An X server of its own, on a display it chooses free itself (-displayfd), which does not reset
# when its last client leaves (a program starting during a reset would be refused).
Xvfb -displayfd 3 -screen 0 1100x800x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
deadline=$((SECONDS + 30))
until [ -s "$work/display" ]; do
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  [ $SECONDS -lt $deadline ] || fail "Xvfb gave no display within 30 s"
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"
export WINEPREFIX=$prefix WINEDEBUG=-all

# The fake tool for Windows: the test build's (scripts/test-windows.sh) when it is up to date,
# otherwise built here.
# The publisher of the tools' releases for the first start, from the same build.
publisher="$root/build-win/tests/smoke_releases.exe"
[ -f "$publisher" ] || fail "no $publisher (scripts/test-windows.sh builds it)"
fake="$root/build-win/tests/fake_tools/yt-dlp.exe"
if [ ! -f "$fake" ] || [ "$root/tests/fake_tool/fake_tool.cpp" -nt "$fake" ]; then
  fake="$work/fake_tool.exe"
  nice -n 10 "$host-g++-posix" -std=c++20 -O1 -static -o "$fake" \
    "$root/tests/fake_tool/fake_tool.cpp"
fi

timeout 300 "$wine" wineboot --init >"$work/wineboot.log" 2>&1 ||
  { cat "$work/wineboot.log" >&2; fail "wineboot"; }
settle 120

# A Windows path of a Linux path (Wine's drive Z: is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The plan the fake yt-dlp plays: today's version for the check at start, and for a download a
# finished file in the plan's folder (the only download is that of the fetched tools, below).
plan="$work/plan"
mkdir -p "$plan"
clip='Clip [abcDEF12345].mp4'
cat >"$plan/default.sh" <<PLAN
if [ "\$1" = --version ]; then echo $(date +%Y.%m.%d); exit 0; fi
touch "\$plan/$clip"
echo "[download] Destination: \$plan/$clip"
echo "[download] 100% of 1.00MiB in 00:00:01 at 1.00MiB/s"
echo "[Merger] Merging formats into \"\$plan/$clip\""
exit 0
PLAN
export FAKE_YTDLP_PLAN="$(winpath "$plan")"

drive_c="$WINEPREFIX/drive_c"

# Starts <program.exe> [arguments] and waits for its window titled <title>, then for the tool
# check at start (the fake yt-dlp counts its calls).
window=
class=
start() {
  show_window "$@"
  wait_for_check "$2"
}
show_window() {
  local title=$1 exe=$2
  shift 2
  class=$(basename "$exe")
  rm -f "$plan"/count "$plan"/call_*
  "$wine" "$exe" "$@" >"$work/program.log" 2>&1 &
  program=$!
  local deadline=$((SECONDS + 60)) pattern
  pattern="^$(sed 's/[].[\*^$()+?{}|]/\\&/g' <<<"$title")\$"
  window=
  while [ -z "$window" ]; do
    kill -0 "$program" 2>/dev/null ||
      { cat "$work/program.log" >&2; fail "$exe ended before showing a window"; }
    [ $SECONDS -lt $deadline ] || fail "no window titled '$title' from $exe within 60 s"
    window=$(timeout 10 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) ||
      true
    [ -n "$window" ] || sleep 0.3
  done
  timeout 10 xwininfo -id "$window" | grep -q 'Map State: IsViewable' ||
    fail "the window is not shown"
}
wait_for_check() {
  local exe=$1 deadline=$((SECONDS + 30))
  until [ -f "$plan/count" ]; do
    [ $SECONDS -lt $deadline ] || fail "$exe did not run yt-dlp.exe to check it within 30 s"
    sleep 0.3
  done
  grep -qx -- --version "$plan/call_1" ||
    fail "the check ran yt-dlp.exe with: $(cat "$plan/call_1")"
}
# The program runs from its own folder: every DLL it has loaded is one of that folder's or one of
# Wine's own, and the window system's and the native look's plugins are among them.
check_loaded_from() {  # check_loaded_from <folder>
  local folder=$1 loaded stray plugin
  loaded=$(awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "/proc/$program/maps" |
    grep -iE '\.(dll|exe)$' | sort -u) || fail "no DLLs in the memory map of $program"
  stray=$(grep -vF -e "$folder/" -e "/wine/" -e "$WINEPREFIX/drive_c/windows/" <<<"$loaded" || true)
  [ -z "$stray" ] || fail "DLLs loaded from outside $folder: $(tr '\n' ' ' <<<"$stray")"
  for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    grep -qxF "$folder/$plugin" <<<"$loaded" || fail "$plugin was not loaded from $folder"
  done
}
windows_of() { timeout 10 xdotool search --onlyvisible --class "$class" 2>/dev/null || true; }
# Leaves through File > Exit (the last item of the first menu): status 0 within seconds, and
# nothing of it (nor of the tools it ran) left in the prefix.
quit_via_menu() {
  timeout 10 xdotool mousemove --window "$window" 22 10 click 1 2>/dev/null
  local menu="" deadline=$((SECONDS + 15))
  while [ -z "$menu" ]; do
    [ $SECONDS -lt $deadline ] || fail "the File menu did not open"
    menu=$(windows_of | grep -vx "$window" | head -1 || true)
    [ -n "$menu" ] || sleep 0.2
  done
  sleep 0.3
  local height
  height=$(timeout 10 xdotool getwindowgeometry "$menu" |
    sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
  timeout 10 xdotool mousemove --window "$menu" 30 $((height - 12)) click 1 2>/dev/null
  timeout 30 tail --pid="$program" -f /dev/null || fail "the program did not end after File > Exit"
  local status=0
  wait "$program" || status=$?
  program=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
  settle 60
}

# A new user's first start: nothing beside the program, the hint's Get the tools…, Get all in the
# tools window, then a download with what came. The releases are the tests' stand-ins on a server
# of this run's on 127.0.0.1 (release_server.py host, the fake tool as each program), whose
# throwaway authority smoke_releases.exe puts into this prefix's root store while it runs.
# The hint's button, right of the hint's first line (the window's layout under Wine's fonts).
press_get_tools() {
  local width
  width=$(timeout 10 xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x[0-9]*/\1/p')
  timeout 10 xdotool mousemove --window "$window" $((width - 55)) 194 click 1 2>/dev/null
}
# Get all, first in the tools window's bottom row (its margins are 14 and 12 pixels), once the
# rows say what each release offers.
press_get_all() {
  local height deadline=$((SECONDS + 30))
  until grep -q 'GET /repos/denoland' "$requests" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the tools window looked up no releases within 30 s"
    sleep 0.3
  done
  sleep 1
  height=$(timeout 10 xdotool getwindowgeometry "$1" |
    sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
  timeout 10 xdotool mousemove --window "$1" 50 $((height - 24)) click 1 2>/dev/null
}
tools_folder="$drive_c/users/$(id -un)/AppData/Local/ORBEK/tools"
get_tools_then_download() {  # get_tools_then_download <title> <program.exe>
  local title=$1 exe=$2 host deadline base name tools_dialog calls
  local link='https://www.youtube.com/watch?v=abcDEF12345'
  releases="$work/releases"
  rm -rf "$releases" "$tools_folder" "$plan/$clip"
  mkdir -p "$releases"
  # The publisher runs on the program's own DLLs and TLS plugin, in a folder of its own.
  cp -r "$(dirname "$exe")/." "$releases/"
  cp "$publisher" "$releases/"
  python3 "$root/tests/fetch/release_server.py" host "$wine" "$releases/smoke_releases.exe" \
    "$(winpath "$releases/ready")" "$(winpath "$releases/done")" >"$work/releases.log" 2>&1 &
  host=$!
  deadline=$((SECONDS + 60))
  until [ -s "$releases/ready" ]; do
    kill -0 "$host" 2>/dev/null || { cat "$work/releases.log" >&2; fail "the release host ended"; }
    [ $SECONDS -lt $deadline ] || fail "no releases published within 60 s"
    sleep 0.3
  done
  base=$(sed -n 1p "$releases/ready")
  requests="$(sed -n 2p "$releases/ready")/lines"
  ORBEK_TOOLS_SERVER=$base show_window "$title" "$exe" -platform windows:fontengine=freetype
  press_get_tools
  deadline=$((SECONDS + 30))
  tools_dialog=
  while [ -z "$tools_dialog" ]; do
    [ $SECONDS -lt $deadline ] || fail "Get the tools… opened no window titled Tools"
    tools_dialog=$(timeout 10 xdotool search --onlyvisible --name '^Tools$' 2>/dev/null |
      head -1) || true
    [ -n "$tools_dialog" ] || sleep 0.3
  done
  press_get_all "$tools_dialog"
  deadline=$((SECONDS + 120))
  for name in yt-dlp.exe ffmpeg.exe ffprobe.exe deno.exe; do
    until [ -f "$tools_folder/$name" ]; do
      [ $SECONDS -lt $deadline ] || fail "Get all put no $name into $tools_folder within 120 s"
      sleep 0.3
    done
  done
  # The tool check after the installs runs the yt-dlp that came.
  wait_for_check "$tools_folder/yt-dlp.exe"
  [ -z "$(find "$tools_folder" -name '~orbek-*')" ] || fail "a temporary is left in $tools_folder"
  timeout 10 xdotool key --window "$tools_dialog" Escape 2>/dev/null
  # The link through the clipboard, as a user pastes it: Ctrl+L, Ctrl+V, Enter.
  printf '%s' "$link" | timeout 10 xclip -selection clipboard -loops 1 &
  sleep 0.5
  timeout 10 xdotool key --window "$window" ctrl+l 2>/dev/null
  timeout 10 xdotool key --window "$window" ctrl+v 2>/dev/null
  sleep 0.5
  timeout 10 xdotool key --window "$window" Return 2>/dev/null
  deadline=$((SECONDS + 60))
  until [ -f "$plan/$clip" ] && [ "$(cat "$plan/count")" -ge 2 ]; do
    [ $SECONDS -lt $deadline ] || fail "no download with the fetched yt-dlp.exe within 60 s"
    sleep 0.3
  done
  calls=$(cat "$plan/count")
  [ "$(head -1 "$plan/call_$calls" | tr -d '\r')" = \
    "--ffmpeg-location=C:\\users\\$(id -un)\\AppData\\Local\\ORBEK\\tools" ] ||
    fail "the download did not use the fetched ffmpeg: $(head -1 "$plan/call_$calls")"
  sleep 1
  timeout 20 import -window root "$work/first-download-$(basename "$exe" .exe).png" || true
  grep -qxF "$link" "$plan/call_$calls" ||
    fail "the download was not of the link typed: $(tail -1 "$plan/call_$calls")"
  # KS says where the file went in a box of its own.
  local box
  for box in $(windows_of | grep -vx "$window"); do
    timeout 10 xdotool key --window "$box" Return 2>/dev/null
  done
  # File > Exit below takes the one other window as the menu.
  deadline=$((SECONDS + 15))
  while [ -n "$(windows_of | grep -vx "$window")" ]; do
    [ $SECONDS -lt $deadline ] || fail "windows left open after the download: $(windows_of)"
    sleep 0.3
  done
  # The publisher takes its authority out of the store and ends while the program quits.
  : >"$releases/done"
  quit_via_menu
  timeout 60 tail --pid="$host" -f /dev/null || fail "the release host did not end"
  wait "$host" || { cat "$work/releases.log" >&2; fail "the release host failed"; }
  rm -rf "$tools_folder" "$releases"
}

edition_field() {  # edition_field <ed> APP_NAME|VERSION
  sed -n "s/.*$2 = \"\\([^\"]*\\)\".*/\\1/p" "$root/editions/$1/engine/edition_info.cpp"
}

for ed in "${editions[@]}"; do
  name=$(edition_field "$ed" APP_NAME)
  version=$(edition_field "$ed" VERSION)
  base="${name// /-}-$version-win64"
  title="$name v$version"
  exe=orbek_$ed.exe
  [ -f "$dist/$base.zip" ] && [ -f "$dist/$base-setup.exe" ] ||
    fail "no $dist/$base.zip or $base-setup.exe (scripts/package-windows.sh makes them)"

  # ---- the portable zip ----
  unzip -q "$dist/$base.zip" -d "$work/zip-$ed"
  folder="$work/zip-$ed/$base"
  cp "$fake" "$folder/yt-dlp.exe"
  cp "$fake" "$folder/ffmpeg.exe"
  # Wine draws no text in line edits with Qt's own Windows font engine; FreeType draws it.
  start "$title" "$folder/$exe" -platform windows:fontengine=freetype
  check_loaded_from "$folder"
  ok "$base.zip: the window '$title' appears and checks its tools"
  if [ "$ed" = nx ] && [ -n "$screenshot" ]; then
    sleep 1  # the first paint is done; the check's result settles
    timeout 20 import -window "$window" "$screenshot" || fail "no screenshot"
    ok "screenshot in $screenshot"
  fi
  quit_via_menu
  ok "$base.zip: File > Exit ends the program with status 0, no process left"
  if [ "$ed" = nx ] && [ -n "$screenshot_de" ]; then
    # As Settings › Preferences… › Language leaves it for the next start.
    printf '[General]\r\nremember=true\r\n[settings]\r\nlanguage=de\r\n' >"$folder/orbek.ini"
    start "$title" "$folder/$exe" -platform windows:fontengine=freetype
    sleep 1
    timeout 20 import -window "$window" "$screenshot_de" || fail "no screenshot"
    quit_via_menu
    tr -d '\r' <"$folder/orbek.ini" | grep -qx 'language=de' || fail "the German start lost its language"
    rm "$folder/orbek.ini"
    ok "$base.zip in German: screenshot in $screenshot_de"
  fi

  # ---- the installer, silent: NX for all users, KS for the current user ----
  if [ "$ed" = nx ]; then
    mode=AllUsers
    installed="$drive_c/Program Files/$name"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ORBEK-'$ed
  else
    mode=CurrentUser
    installed="$drive_c/users/$(id -un)/AppData/Local/Programs/$name"
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ORBEK-'$ed
  fi
  timeout 120 "$wine" "$dist/$base-setup.exe" /S "/$mode" >"$work/setup-$ed.log" 2>&1 ||
    fail "the installer failed"
  settle 60
  installed_files=$(cd "$installed" 2>/dev/null && find . -type f | sort) ||
    fail "nothing installed in $installed"
  packaged_files=$(cd "$folder" && find . -type f ! -name yt-dlp.exe ! -name ffmpeg.exe | sort)
  [ "$installed_files" = "$(printf '%s\n./uninstall.exe' "$packaged_files" | sort)" ] ||
    fail "$installed holds other files than the zip: $(diff <(echo "$packaged_files") \
      <(echo "$installed_files") | tr '\n' ' ')"
  link=$(find "$drive_c" -path "*/Start Menu/Programs/$name.lnk" | head -1)
  [ -n "$link" ] || fail "no Start-menu shortcut $name.lnk"
  "$host-strings" -el "$link" | grep -qF "$exe" || fail "the shortcut $link does not start $exe"
  timeout 60 "$wine" reg query "$key" /v UninstallString >"$work/reg-$ed.log" 2>&1 ||
    fail "no uninstall entry $key"
  get_tools_then_download "$title" "$installed/$exe"
  ok "$base-setup.exe: the installed program gets its tools (Get the tools…, Get all) into" \
    "%LOCALAPPDATA%\\ORBEK\\tools and downloads with them"
  cp "$fake" "$installed/yt-dlp.exe"
  cp "$fake" "$installed/ffmpeg.exe"
  start "$title" "$installed/$exe"
  check_loaded_from "$installed"
  quit_via_menu
  ok "$base-setup.exe /S /$mode: the files of the zip in $installed, a Start-menu shortcut;" \
    "the window appears, Exit ends it"

  # ---- the uninstaller, silent: its own files go, the tools put beside it stay ----
  timeout 120 "$wine" "$installed/uninstall.exe" /S "/$mode" >"$work/uninstall-$ed.log" 2>&1 ||
    fail "the uninstaller failed"
  # The uninstaller runs a copy of itself and returns at once: wait for that copy too.
  settle 60
  left=$(cd "$installed" && find . | sort | tr '\n' ' ')
  [ "$left" = ". ./ffmpeg.exe ./yt-dlp.exe " ] || fail "after uninstalling, left: $left"
  [ -z "$(find "$drive_c" -path "*/Start Menu/Programs/$name.lnk")" ] || fail "the shortcut stays"
  if timeout 60 "$wine" reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry stays"; fi
  settle 60
  ok "$base-setup.exe: the uninstaller removes its files, shortcut and entry, and leaves the tools"
  rm -rf "$installed"
done
echo "smoke-windows: all passed"
