#!/usr/bin/env bash
# Builds the Debian packages (scripts/package-linux.sh) and tries them as a user would:
#   scripts/test-packaging.sh [build folder]        (default: build-package)
# 1. The shipped desktop entries, AppStream data and man pages pass their validators.
# 2. cmake --install into scratch roots: the same files as the packages, each recorded in the
#    install manifest; the installed program, with the fake tools put in place of the links,
#    downloads (fake yt-dlp) from a window under Xvfb; an install under another prefix starts.
# 3. dpkg -i of both packages on this machine: orbek-nx started from PATH downloads a clip served
#    on 127.0.0.1 with the real tools through the installed links, with no box; it starts from its
#    menu entry too, orbek-ks from PATH; each is left through File > Exit. Then dpkg -r and
#    --purge, after which nothing of either package is left.
# Installing needs root (or sudo). A package of ours already installed is left alone: the test
# refuses to run rather than remove it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--under-x" ]; then
  build=$(realpath -m "${1:-$root/build-package}")
  start=$(date +%s)
  bash "$root/scripts/package-linux.sh" "$build"
  echo "test-packaging: packages built in $(($(date +%s) - start)) s"
  # -noreset: by default the server resets when its last client leaves, as each program here
  # does in turn, and a program that connects during the reset is refused ("could not connect
  # to display"), as orbek-ks once was after orbek-nx had left.
  xvfb-run -a -s "-screen 0 1100x800x24 -noreset" bash "$0" --under-x "$build"
  echo "test-packaging: done in $(($(date +%s) - start)) s"
  exit 0
fi

# ---- under Xvfb from here on ------------------------------------------------------------------
build=$2
fakes="$root/tests/fixtures/fake_tools"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# The platform's chatter is off, but not its warnings about the X connection: a program that
# ends before its window shows then says why in its log, which the failure prints.
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=false;qt.qpa.xcb.warning=true'
unset WAYLAND_DISPLAY

work=$(mktemp -d)
installed=()
server=
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  if [ ${#installed[@]} -gt 0 ]; then $SUDO dpkg --purge "${installed[@]}" >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
fail() {
  echo "test-packaging: FAILED: $*" >&2
  import -window root "$build/test-packaging-failure.png" 2>/dev/null &&
    echo "test-packaging: the screen is in $build/test-packaging-failure.png" >&2
  exit 1
}
ok() {
  passed=$((passed + 1))
  echo "test-packaging: ok: $*"
}

declare -A deb
for f in "$build"/debs/*.deb; do deb[$(dpkg-deb --field "$f" Package)]=$f; done
[ -n "${deb[orbek-nx]:-}" ] && [ -n "${deb[orbek-ks]:-}" ] || fail "missing packages in $build/debs"

# A package's desktop entry, from its contents unpacked in $work/unpacked/<package>.
unpacked() { echo "$work/unpacked/$1"; }
desktop_file() { find "$(unpacked "$1")/usr/share/applications" -name '*.desktop'; }
desktop_key() { sed -n "s/^$2=//p" "$1" | head -1; }
# The window title a program shows: its name and version, as its package states them.
title_of() { echo "$(desktop_key "$(desktop_file "$1")" Name) v$(dpkg-deb --field "${deb[$1]}" Version)"; }

# ---- 1. the files the packages ship ----------------------------------------------------------
for p in orbek-nx orbek-ks; do
  mkdir -p "$(unpacked "$p")"
  dpkg-deb -x "${deb[$p]}" "$(unpacked "$p")"
  d=$(desktop_file "$p")
  desktop-file-validate "$d" || fail "$p: $d does not validate"
  appstreamcli validate --no-net "$(unpacked "$p")"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" ||
    { cat "$work/as.log"; fail "$p: AppStream data does not validate"; }
  man_page=$(find "$(unpacked "$p")/usr/share/man/man1" -name "$p.1.gz")
  [ -n "$man_page" ] || fail "$p: no man page for $p"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$p: man page: $warnings"
  icon=$(desktop_key "$d" Icon)
  for size in 16x16 32x32 48x48 256x256; do
    [ -s "$(unpacked "$p")/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "$p: no $size icon $icon"
  done
  [ -s "$(unpacked "$p")/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$p: no scalable icon"
done
ok "desktop entries, AppStream data, man pages and icons of both packages"

# ---- helpers for the window -------------------------------------------------------------------
# Starts a program (the command given) with a home folder of its own and waits for its window
# titled $1. Sets program (pid) and window.
start_window() {
  local title=$1 home=$2
  shift 2
  mkdir -p -m 700 "$home/run"
  HOME="$home" XDG_RUNTIME_DIR="$home/run" "$@" >"$home/program.log" 2>&1 &
  program=$!
  local deadline=$((SECONDS + 30))
  window=
  while [ -z "$window" ]; do
    kill -0 "$program" 2>/dev/null || { cat "$home/program.log" >&2; fail "$* ended before showing a window"; }
    [ $SECONDS -lt $deadline ] || fail "no window titled '$title' from $*"
    window=$(xdotool search --onlyvisible --pid "$program" --name "^$(sed 's/[.[\*^$]/\\&/g' <<<"$title")\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] || sleep 0.2
  done
  [ "$(xdotool getwindowname "$window")" = "$title" ] || fail "window title '$(xdotool getwindowname "$window")'"
}
# The program's visible top-level windows: the main window only, no box beside it.
windows_of() { xdotool search --onlyvisible --pid "$program" 2>/dev/null || true; }
expect_no_box() {
  local shown
  shown=$(windows_of | wc -l)
  [ "$shown" -eq 1 ] || fail "$shown windows shown (a box beside the main window?)"
}
# While waiting for a download: the program still runs and shows no box.
still_going() {
  kill -0 "$program" 2>/dev/null || fail "the program ended during the download"
  expect_no_box
}
# Types a link into the link field, which has the focus in a new window, and presses
# Paste & Download (the clipboard is empty, so the typed link stays).
download() {
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool type --delay 2 "$1"
  xdotool key Tab Tab space
}
# Leaves through File > Exit and expects the program to end with status 0 within seconds.
quit_via_menu() {
  xdotool mousemove --window "$window" 22 10 click 1
  local menu="" deadline=$((SECONDS + 10))
  while [ -z "$menu" ]; do
    [ $SECONDS -lt $deadline ] || fail "the File menu did not open"
    menu=$(windows_of | grep -vx "$window" | head -1 || true)
    [ -n "$menu" ] || sleep 0.1
  done
  local height
  height=$(xdotool getwindowgeometry "$menu" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
  # Exit is the menu's last item.
  xdotool mousemove --window "$menu" 30 $((height - 12)) click 1
  local status=0
  timeout 15 tail --pid="$program" -f /dev/null || fail "the program did not end after File > Exit"
  wait "$program" || status=$?
  program=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after File > Exit"
}
wait_for_file() {
  local pattern=$1 seconds=$2 deadline=$((SECONDS + $2))
  until compgen -G "$pattern" >/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "no $pattern after $seconds s"
    still_going
    sleep 0.3
  done
}

# ---- 2. cmake --install into scratch roots ------------------------------------------------------
for p in orbek-nx orbek-ks; do
  ed=${p#orbek-}
  dest="$work/destdir-$ed"
  rm -f "$build/install_manifest_$ed.txt"
  DESTDIR="$dest" cmake --install "$build" --component "$ed" >/dev/null
  (cd "$dest" && find . ! -type d | sort) >"$work/installed.txt"
  (cd "$(unpacked "$p")" && find . ! -type d | sort) >"$work/packaged.txt"
  diff "$work/packaged.txt" "$work/installed.txt" || fail "cmake --install of $ed and its package differ"
  sed 's|^|.|' "$build/install_manifest_$ed.txt" | sort | diff "$work/installed.txt" - ||
    fail "the install manifest of $ed does not list what was installed"
  [ "$(readlink "$dest/usr/lib/$p/yt-dlp.exe")" = ../../bin/yt-dlp ] || fail "$p: yt-dlp.exe link"
  grep -qxF "exec '/usr/lib/$p/orbek_$ed' \"\$@\"" "$dest/usr/bin/$p" || fail "$p: launcher: $(cat "$dest/usr/bin/$p")"
done
ok "cmake --install of each component matches its package and its manifest"

# The installed NX with the fake tools in place of the links: a download finds them in the
# installed folder, runs the fake yt-dlp with that folder as ffmpeg's and shows no box.
dest="$work/destdir-nx"
tools="$dest/usr/lib/orbek-nx"
rm "$tools"/{yt-dlp.exe,ffmpeg.exe,ffmpeg,ffprobe}
cp "$fakes/yt-dlp.exe" "$fakes/ffmpeg.exe" "$tools/"
home="$work/home-fake"
mkdir -p "$home/plan"
cat >"$home/plan/default.sh" <<'EOF'
# The program asks for the version at start.
if [ "$1" = --version ]; then echo 2026.12.01; exit 0; fi
prev=
for a in "$@"; do [ "$prev" = "-o" ] && out=$a; prev=$a; done
dir=$(dirname "$out")
echo "[download] Destination: $dir/Packaged Clip [pkgtest0001].mp4"
echo "[download] 100.0% of 1.00MiB at 1.00MiB/s ETA 00:00"
: >"$dir/Packaged Clip [pkgtest0001].mp4"
EOF
FAKE_YTDLP_PLAN="$home/plan" start_window "$(title_of orbek-nx)" "$home" "$tools/orbek_nx"
download "https://www.youtube.com/watch?v=pkgtest0001"
wait_for_file "$home/Downloads/Packaged Clip*.mp4" 30
call=$(grep -lxF -- "https://www.youtube.com/watch?v=pkgtest0001" "$home/plan"/call_* | head -n1)
[ -n "$call" ] || fail "the link was not passed: $(cat "$home/plan"/call_*)"
grep -qxF -- "--ffmpeg-location=$tools" "$call" || fail "fake yt-dlp call: $(cat "$call")"
sleep 1
expect_no_box
quit_via_menu
ok "installed under a scratch root, NX downloads with the fake tools beside it"

# Another prefix: the launcher names the program there, the links name the system's tools.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ "$(readlink "$prefix/lib/orbek-ks/ffmpeg")" = /usr/bin/ffmpeg ] || fail "links under another prefix"
home="$work/home-prefix"
start_window "$(title_of orbek-ks)" "$home" "$prefix/bin/orbek-ks"
expect_no_box
quit_via_menu
ok "installed under another prefix, its launcher starts KS"

# ---- 3. the packages on this machine ------------------------------------------------------------
for p in orbek-nx orbek-ks; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q installed; then
    echo "test-packaging: $p is installed on this machine; remove it first (dpkg -r $p)" >&2
    exit 1
  fi
done
installed=(orbek-nx orbek-ks)
if ! $SUDO dpkg -i "${deb[orbek-nx]}" "${deb[orbek-ks]}" >"$work/dpkg.log" 2>&1; then
  # Dependencies missing on this machine: apt brings them and finishes the configuration.
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -f -y -qq >>"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -i"; }
fi
for p in orbek-nx orbek-ks; do
  dpkg-query -W -f='${Status}' "$p" | grep -qx 'install ok installed' || fail "$p is not installed"
  dpkg -L "$p" | sort >"$work/$p.files"
done
[ "$(command -v orbek-nx)" = /usr/bin/orbek-nx ] || fail "orbek-nx is not on PATH"
for tool in yt-dlp.exe ffmpeg.exe ffmpeg ffprobe; do
  [ -x "$(readlink -e "/usr/lib/orbek-nx/$tool")" ] || fail "/usr/lib/orbek-nx/$tool leads nowhere"
done
ok "dpkg -i of both packages"

# A clip served on 127.0.0.1 (HLS, video and audio apart, as yt-dlp's generic extractor reads it).
media="$work/media"
mkdir -p "$media"
(cd "$media" &&
  ffmpeg -v error -y -f lavfi -i testsrc2=size=320x180:rate=25:duration=2 \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=2 \
    -map 0:v -c:v libx264 -preset ultrafast -crf 36 -g 25 -pix_fmt yuv420p -an \
    -f hls -hls_time 1 -hls_playlist_type vod -hls_segment_filename 'v%d.ts' video.m3u8 \
    -map 1:a -c:a aac -b:a 64k -vn \
    -f hls -hls_time 1 -hls_playlist_type vod -hls_segment_filename 'a%d.ts' audio.m3u8)
cat >"$media/clip.m3u8" <<'EOF'
#EXTM3U
#EXT-X-VERSION:3
#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID="aud",NAME="English",LANGUAGE="en",DEFAULT=YES,AUTOSELECT=YES,URI="audio.m3u8"
#EXT-X-STREAM-INF:BANDWIDTH=300000,RESOLUTION=320x180,FRAME-RATE=25.000,CODECS="avc1.42c028,mp4a.40.2",AUDIO="aud"
video.m3u8
EOF
python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()' "$media" >"$work/port" 2>"$work/server.log" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
[ -n "$port" ] || fail "the local server did not start"

# orbek-nx from PATH, as a user types it: a real download through the installed tool links.
home="$work/home-real"
# Browser cookies are on by default: an empty Firefox cookie store lets yt-dlp go on without any.
mkdir -p "$home/.mozilla/firefox/test.default"
python3 -c '
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute("CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT \"\", name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, sameSite INTEGER DEFAULT 0)")
c.commit()' "$home/.mozilla/firefox/test.default/cookies.sqlite"
start_window "$(title_of orbek-nx)" "$home" orbek-nx
expect_no_box
download "http://127.0.0.1:$port/clip.m3u8"
# Done when the folder holds the merged file alone: the parts yt-dlp fetched are gone.
# The name alone is matched: the folder's path is a random one that may itself hold ".f".
merged() {
  local files=("$home"/Downloads/*)
  local name=${files[0]##*/}
  [ ${#files[@]} -eq 1 ] && [[ $name == *.mp4 ]] && [[ $name != *.f*.mp4 ]] &&
    [[ $name != *.temp.mp4 ]]
}
deadline=$((SECONDS + 120))
until merged; do
  [ $SECONDS -lt $deadline ] || fail "the download did not finish: $(ls "$home/Downloads" 2>&1)"
  still_going
  sleep 0.3
done
sleep 1
ffprobe -v error -show_entries stream=codec_type -of csv=p=0 "$home"/Downloads/clip*.mp4 | sort |
  tr '\n' ' ' | grep -qx 'audio video ' || fail "the downloaded file lacks its audio or video"
expect_no_box
quit_via_menu
ok "orbek-nx from PATH downloads with the installed tools, no box"

# From the menu entry: its Exec line, as a desktop starts it.
entry=/usr/share/applications/$(basename "$(desktop_file orbek-nx)")
read -ra exec_line <<<"$(desktop_key "$entry" Exec)"
home="$work/home-menu"
start_window "$(title_of orbek-nx)" "$home" "${exec_line[@]}"
expect_no_box
quit_via_menu
home="$work/home-ks"
start_window "$(title_of orbek-ks)" "$home" orbek-ks
expect_no_box
quit_via_menu
ok "orbek-nx from its menu entry and orbek-ks from PATH start and leave"

# ---- removal ----------------------------------------------------------------------------------
# Every path a package listed is gone, or is a folder that another package still owns.
left_of() {
  while read -r path; do
    [ "$path" != /. ] || continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then continue; fi
    echo "$path"
  done <"$work/$1.files"
}
$SUDO dpkg -r orbek-nx >/dev/null
left=$(left_of orbek-nx)
[ -z "$left" ] || fail "left after dpkg -r orbek-nx: $left"
while read -r path; do
  [ -e "$path" ] || fail "removing orbek-nx took $path of orbek-ks"
done <"$work/orbek-ks.files"
$SUDO dpkg --purge orbek-ks >/dev/null
installed=()
for p in orbek-nx orbek-ks; do
  ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q ' installed' || fail "$p still installed"
  left=$(left_of "$p")
  [ -z "$left" ] || fail "left after purging $p: $left"
done
ok "dpkg -r orbek-nx, then --purge orbek-ks, leave nothing of either package"

echo "test-packaging: $passed passed, 0 failed"
