#!/bin/sh
# layers_test.sh <source root>
# The front end's folders include one another one way only: each folder of ui/ may include the
# folders listed for it here (and itself), never one above it. The same table is in
# docs/architecture.md. ui/jobs and ui/fetch are also built as libraries without Qt Widgets
# (CMakeLists.txt), so a widget header cannot even be found there.
set -u
root=$1
fail=0
allowed() {
  case $1 in
    jobs) echo "" ;;
    fetch) echo "jobs" ;;
    common) echo "" ;;
    look) echo "common" ;;
    log) echo "common look jobs" ;;
    gallery) echo "common look jobs" ;;
    settings) echo "common gallery" ;;
    desktop) echo "common jobs settings" ;;
    tools) echo "common jobs fetch settings" ;;
    playlist) echo "common jobs" ;;
    queue) echo "common jobs settings" ;;
    window) echo "common look log gallery settings desktop jobs fetch tools playlist queue" ;;
    *) echo "?" ;;
  esac
}
folders=$(cd "$root/ui" && ls -d */ | tr -d /)
for folder in $folders; do
  ok=$(allowed "$folder")
  if [ "$ok" = "?" ]; then
    echo "FAILED: ui/$folder has no place in the table of layers_test.sh"
    fail=1
    continue
  fi
  for file in "$root/ui/$folder"/*; do
    # Every include of a front-end header names its folder.
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
      while read -r header; do
        case $header in
          */*) to=${header%%/*} ;;
          *) [ -e "$root/ui/$folder/$header" ] && to=$folder || continue ;;
        esac
        [ -d "$root/ui/$to" ] || continue  # an engine header or a generated file
        [ "$to" = "$folder" ] && continue
        case " $ok " in
          *" $to "*) ;;
          *) echo "FAILED: ${file#"$root"/} includes $header: ui/$folder may include only: ${ok:-nothing of ui}" ;;
        esac
      done
  done
done | grep . && fail=1
[ $fail -eq 0 ] && echo "ok: every include runs down the table"
exit $fail
