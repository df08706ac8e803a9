#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts orbek_nx (or orbek_ks with --ks).
# yt-dlp and ffmpeg are placed beside the program as the program expects them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=orbek_nx
[ "${1:-}" = "--ks" ] && program=orbek_ks

"$root/scripts/setup.sh" run
build="$root/build-release"
"$root/scripts/build.sh" "$build" Release -DORBEK_BUILD_TESTS=OFF

# The program looks for yt-dlp.exe and ffmpeg.exe beside itself; on Linux yt-dlp in turn looks for
# ffmpeg and ffprobe in that folder.
ln -sf "$(command -v yt-dlp)" "$build/yt-dlp.exe"
ln -sf "$(command -v ffmpeg)" "$build/ffmpeg.exe"
ln -sf "$(command -v ffmpeg)" "$build/ffmpeg"
ln -sf "$(command -v ffprobe)" "$build/ffprobe"

exec "$build/$program"
