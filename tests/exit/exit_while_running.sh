#!/bin/sh
# exit_while_running.sh <driver> <fake tools folder> <exit|close> [rounds]
# Each round: the program must end with status 0 within a few seconds while its tool still runs.
set -u
driver=$1 fakes=$2 how=$3 rounds=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/plan" "$work/out"
cp "$fakes/yt-dlp.exe" "$fakes/ffmpeg.exe" "$work/tools/"
# The tool records its pid and then waits for good.
printf 'echo $$ > "$FAKE_YTDLP_PLAN/pid"\necho ready\nwhile :; do sleep 1; done\n' > "$work/plan/default.sh"
export FAKE_YTDLP_PLAN="$work/plan" ORBEK_EXIT_TOOLS="$work/tools" HOME="$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

i=0
while [ "$i" -lt "$rounds" ]; do
  i=$((i + 1))
  rm -f "$work/plan/pid" "$work/plan/count"
  timeout 20 "$driver" "$how"
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "round $i: the program ended with status $rc (124 = it did not end)" >&2
    exit 1
  fi
  pid=$(cat "$work/plan/pid" 2>/dev/null || true)
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "round $i: the tool did not keep running after the program ended" >&2
    exit 1
  fi
  kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid"
done
echo "$rounds rounds: $how ended the program with status 0, tool left running"
