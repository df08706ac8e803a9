#!/bin/sh
# exit_rounds.sh <exit driver> <fake tools folder> <exit|close> <rounds>
# Leaves the program while a download's tool runs, round after round, in a sanitizer build.
# Every round must end at once with status 0 and no sanitizer report, and leave the tool
# running (this script ends it afterwards).
set -u
driver=$1 fakes=$2 how=$3 rounds=$4
work=$(mktemp -d)
cleanup() {
  pid=$(cat "$work/plan/pid" 2>/dev/null || true)
  [ -n "$pid" ] && kill -TERM -- "-$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/tools" "$work/plan" "$work/out"
cp "$fakes/yt-dlp.exe" "$fakes/ffmpeg.exe" "$work/tools/"
# The tool records its pid, whole or not at all, and then waits for good.
printf '%s\n' 'echo $$ > "$FAKE_YTDLP_PLAN/pid.new" && mv "$FAKE_YTDLP_PLAN/pid.new" "$FAKE_YTDLP_PLAN/pid"' \
  'while :; do sleep 1; done' > "$work/plan/default.sh"
export FAKE_YTDLP_PLAN="$work/plan" ORBEK_EXIT_TOOLS="$work/tools" HOME="$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

i=0
while [ "$i" -lt "$rounds" ]; do
  i=$((i + 1))
  rm -f "$work/plan/pid" "$work/plan/count"
  timeout 60 "$driver" "$how" 2>"$work/stderr"
  rc=$?
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|WARNING: ThreadSanitizer|runtime error:' "$work/stderr"; then
    cat "$work/stderr" >&2
    echo "round $i: sanitizer report" >&2
    exit 1
  fi
  if [ "$rc" -ne 0 ]; then
    cat "$work/stderr" >&2
    echo "round $i: the program ended with status $rc (124: it did not end)" >&2
    exit 1
  fi
  # The program may be gone before its tool got round to writing its pid.
  n=0
  while [ ! -s "$work/plan/pid" ] && [ "$n" -lt 200 ]; do
    sleep 0.05
    n=$((n + 1))
  done
  pid=$(cat "$work/plan/pid" 2>/dev/null || true)
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "round $i: the tool did not keep running after the program ended" >&2
    exit 1
  fi
  kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid"
  rm -f "$work/plan/pid"
done
echo "$rounds rounds ($how): status 0, no sanitizer report, tool left running"
