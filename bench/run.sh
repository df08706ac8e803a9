#!/usr/bin/env bash
# Builds edition NX in Release with the benchmark programs, runs every benchmark with its
# reference measured in the same run (side by side, alternating) and prints one table.
#
#   bench/run.sh              five rounds; the table goes to stdout, the progress to stderr
#   bench/run.sh --quick      one round, for a look while working
#
# A round runs the whole list of benchmarks once, start-up to tool fetch; the rounds follow one
# another, so that the machine's slow and fast minutes fall on both sides of every ratio. Each
# figure in the table is the median over the rounds with its min-max, its ratio the median of the
# rounds' ratios, and its goal judged on those medians (bench/table.py). ORBEK_BENCH_ROUNDS sets
# the number of rounds (5).
#
# Inside a round a benchmark takes ORBEK_BENCH_REPS_<NAME> repetitions and gives their median:
# _STARTUP (1), _FLOOD (1, the reference before and after each), _STEADY (1), _THUMBS (15, a
# thumbnail takes milliseconds), _GALLERY (1), _OVERHEAD (1), _FETCH (1), _PLAYLIST (5, a listing
# takes tens of milliseconds), _QUEUE (1); start-up, overhead, fetch and queue add one warm-up of
# their own. The flood's length is ORBEK_BENCH_FLOOD_LINES (200000), and its time limit per run
# ORBEK_BENCH_FLOOD_LIMIT (120 s). ORBEK_BENCH_ONLY runs only the benchmarks it names, e.g.
# "fetch" or "thumbs gallery" (of: startup flood steady thumbs gallery overhead fetch playlist
# queue); every one when unset. The playlist's length is ORBEK_BENCH_PLAYLIST_ENTRIES (5000).
#
# Installs what is missing first, as scripts/setup.sh does for every build.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORBEK_BENCH_BUILD:-$root/build-bench}
started=$(date +%s)

rounds=${ORBEK_BENCH_ROUNDS:-5}
case "${1:-}" in
    --quick) rounds=1 ;;
    "") ;;
    *) echo "usage: bench/run.sh [--quick]" >&2; exit 2 ;;
esac
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "ORBEK_BENCH_ROUNDS must be a positive number" >&2; exit 2; }
reps_startup=${ORBEK_BENCH_REPS_STARTUP:-1}
reps_flood=${ORBEK_BENCH_REPS_FLOOD:-1}
reps_steady=${ORBEK_BENCH_REPS_STEADY:-1}
reps_thumbs=${ORBEK_BENCH_REPS_THUMBS:-15}
reps_gallery=${ORBEK_BENCH_REPS_GALLERY:-1}
reps_overhead=${ORBEK_BENCH_REPS_OVERHEAD:-1}
reps_fetch=${ORBEK_BENCH_REPS_FETCH:-1}
reps_playlist=${ORBEK_BENCH_REPS_PLAYLIST:-5}
playlist_entries=${ORBEK_BENCH_PLAYLIST_ENTRIES:-5000}
reps_queue=${ORBEK_BENCH_REPS_QUEUE:-1}
flood_lines=${ORBEK_BENCH_FLOOD_LINES:-200000}
# A flood run still going after this many seconds is cut off and counts as the limit in its round,
# a lower bound, so that its goal is not met (the table says in how many rounds; the progress how
# long all lines would take at the rate reached): a round stays within a few minutes.
flood_limit=${ORBEK_BENCH_FLOOD_LIMIT:-120}
only=${ORBEK_BENCH_ONLY:-}
wanted() { [ -z "$only" ] || [[ " $only " == *" $1 "* ]]; }

bash "$root/scripts/setup.sh"

echo "== building (Release) in $build" >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBEK_BUILD_TESTS=OFF \
    -DORBEK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_all -j"$(nproc)" >/dev/null
bin=$build/bench
built=$(date +%s)

work=$(mktemp -d "${TMPDIR:-/tmp}/orbek-bench.XXXXXX")
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${children[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

py=/usr/bin/python3
[ -x "$py" ] || py=python3

# ---- a display of our own --------------------------------------------------------------------
display=
for n in $(seq 90 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
children+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.qpa.*=false"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The windows of the benchmarks read no settings of the user's, nor the thumbnails of its cache.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME"

# ---- inputs ------------------------------------------------------------------------------------
# Real yt-dlp output recorded by the end-to-end suite: the flood's mix and the steady stream.
"$bin/orbek_bench" lines "$root/tests/fixtures/recorded" "$work/flood.txt" "$work/steady.txt" \
    "$flood_lines" >"$work/lines.txt"

# A page on 127.0.0.1 whose og:video names an HLS stream with video and sound in one rendition,
# so that the first attempt of edition NX's ladder succeeds, and whose og:image names a poster.
www=$work/www
mkdir -p "$www/clip"
ffmpeg -v error -y -f lavfi -i testsrc2=size=640x360:rate=25:duration=8 \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=8 \
    -map 0:v -map 1:a -c:v libx264 -preset ultrafast -crf 30 -g 25 -pix_fmt yuv420p \
    -c:a aac -b:a 64k -f hls -hls_time 1 -hls_playlist_type vod \
    -hls_segment_filename "$www/clip/s%d.ts" "$www/clip/stream.m3u8"
ffmpeg -v error -y -f lavfi -i testsrc2=size=1280x720 -frames:v 1 "$www/clip/poster.jpg"
cat >"$www/clip/master.m3u8" <<'EOF'
#EXTM3U
#EXT-X-VERSION:3
#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360,FRAME-RATE=25.000,CODECS="avc1.42c01e,mp4a.40.2"
stream.m3u8
EOF
port=$("$py" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$www/clip/index.html" <<EOF
<!DOCTYPE html>
<html><head><meta charset="utf-8">
<title>Bench Clip</title>
<meta property="og:title" content="Bench Clip">
<meta property="og:video" content="http://127.0.0.1:$port/clip/master.m3u8">
<meta property="og:image" content="http://127.0.0.1:$port/clip/poster.jpg">
</head><body><p>Bench Clip</p></body></html>
EOF
"$py" -m http.server "$port" --bind 127.0.0.1 --directory "$www" >"$work/server.log" 2>&1 &
children+=($!)
for _ in $(seq 100); do
    "$py" -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
    sleep 0.05
done

# The tools of the overhead benchmark see a home of their own with an empty Firefox cookie store
# (browser cookies are on by default) and no proxy.
home=$work/home
profile=$home/.mozilla/firefox/bench.default
mkdir -p "$profile"
"$py" - "$profile/cookies.sqlite" <<'EOF'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL '
          'DEFAULT "", name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, '
          'lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, '
          'sameSite INTEGER DEFAULT 0)')
c.commit()
EOF

# ---- the benchmarks ----------------------------------------------------------------------------
log=$work/bench.log
run() {
    echo "== $1" >&2
    shift
    if ! "$@" | tee "$work/out.txt" >&2; then
        echo "benchmark failed: $*" >&2
        exit 1
    fi
    cat "$work/out.txt" >>"$log"
}
no_proxy_env=(env -u http_proxy -u https_proxy -u all_proxy -u HTTP_PROXY -u HTTPS_PROXY -u ALL_PROXY)
# One round: every benchmark once, each in a folder of the round's own.
round() {
    local r=$work/round$1 of="(round $1 of $rounds)"
    mkdir -p "$r"
    wanted startup && run "start-up $of" "$bin/orbek_bench" startup "$reps_startup" \
        "$bin/bench_startup_app" "$bin/bench_startup_empty" "$bin/bench_startup_app_ks" \
        "$r/startup"
    wanted flood && run "output flood $of" "$bin/orbek_bench" flood "$bin/bench_line_tool" \
        "$work/flood.txt" "$reps_flood" "$flood_limit"
    wanted steady && run "steady stream $of" "$bin/orbek_bench" steady "$bin/bench_line_tool" \
        "$work/steady.txt" 1000 10 "$reps_steady"
    wanted thumbs && run "thumbnails $of" "$bin/orbek_bench" thumbs "$r/thumbs" "$reps_thumbs"
    wanted gallery && run "gallery $of" "$bin/orbek_bench" gallery "$r/gallery" 1000 \
        "$reps_gallery"
    wanted overhead && run "overhead $of" "${no_proxy_env[@]}" HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" "$bin/orbek_bench" overhead \
        "http://127.0.0.1:$port/clip/index.html" "$r/overhead" "$reps_overhead"
    # A 100 MB tool of random bytes served over HTTPS by the fetch tests' release server.
    wanted fetch && run "tool fetch $of" "${no_proxy_env[@]}" "$bin/orbek_bench" fetch \
        "$root/tests/fetch/release_server.py" "$r/fetch" "$reps_fetch"
    # A playlist's flat listing printed as fast as the pipe takes it, into the choice dialog.
    wanted playlist && run "playlist listing $of" "$bin/orbek_bench" playlist \
        "$bin/bench_line_tool" "$playlist_entries" "$reps_playlist"
    # The Downloads list: 1,000 remembered items at start, and edits of them in the window.
    wanted queue && run "downloads list $of" "$bin/orbek_bench" queue "$reps_queue" \
        "$bin/bench_startup_app" "$r/queue"
    # What a round holds on the disk (the fetch's 100 MB, the start-up's cards) goes with it.
    rm -rf "$r"
    echo "== round $1 of $rounds ended after $(($(date +%s) - built)) s" >&2
}
for n in $(seq "$rounds"); do round "$n"; done

# ---- the table ---------------------------------------------------------------------------------
finished=$(date +%s)
echo
echo "ORBEK benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
cat "$work/lines.txt"
echo
"$py" "$root/bench/table.py" <"$log"
echo
echo "$rounds round(s), the median of each with its min-max; inside a round the median of: start-up $reps_startup, flood $reps_flood (reference before and after each), steady $reps_steady, thumbnails $reps_thumbs, gallery $reps_gallery, overhead $reps_overhead, fetch $reps_fetch, playlist $reps_playlist, queue $reps_queue"
echo "build $((built - started)) s, benchmarks $((finished - built)) s ($(((finished - built) / rounds)) s a round), total $((finished - started)) s"
