#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs each for a bounded time, starting from its corpus in tests/fuzz/corpus/:
#   scripts/fuzz.sh [seconds per target (60)] [--oracle N]
#   scripts/fuzz.sh --replay        runs each target once over its corpus in the tree, no fuzzing
# --oracle N also compares the link cleaning with Python's urllib.parse on the grown link corpus
# and on N random links (tests/fuzz/link_oracle.py).
# The grown corpora stay in build-fuzz/corpus/; what a target finds is saved in
# build-fuzz/artifacts/<target>/ and makes the script fail. A finding becomes a regular test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=60
oracle=0
replay=0
while [ $# -gt 0 ]; do
  case $1 in
    --oracle) oracle=$2; shift 2 ;;
    --replay) replay=1; shift ;;
    *) seconds=$1; shift ;;
  esac
done

bash "$root/scripts/setup.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1" -DORBEK_BUILD_FUZZ=ON -DORBEK_SANITIZE=address,undefined \
  -DORBEK_BUILD_UI=OFF -DORBEK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target link_cleaning_fuzz build_attempts_nx_fuzz \
  build_attempts_ks_fuzz interpret_line_fuzz result_names_fuzz tool_output_fuzz \
  link_cleaning_oracle_driver

# target:corpus:longest input
targets=(
  link_cleaning_fuzz:link_cleaning:4096
  build_attempts_nx_fuzz:build_attempts:4096
  build_attempts_ks_fuzz:build_attempts:4096
  interpret_line_fuzz:interpret_line:65536
  result_names_fuzz:result_names:4096
  tool_output_fuzz:tool_output:65536
)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
for t in "${targets[@]}"; do
  IFS=: read -r name corpus max_len <<<"$t"
  work="$build/corpus/$corpus"
  artifacts="$build/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  start=$(date +%s)
  if [ "$replay" -eq 1 ]; then
    "$build/tests/fuzz/$name" -runs=0 -artifact_prefix="$artifacts/" \
      "$root/tests/fuzz/corpus/$corpus" >"$build/$name.log" 2>&1 || failed+=("$name")
    echo "fuzz: $name: corpus replayed in $(( $(date +%s) - start )) s"
    continue
  fi
  if ! "$build/tests/fuzz/$name" "$work" "$root/tests/fuzz/corpus/$corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 >"$build/$name.log" 2>&1; then
    failed+=("$name")
    echo "fuzz: $name FOUND A FAULT (log: $build/$name.log, input: $artifacts/)" >&2
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log" | tail -1)
  echo "fuzz: $name: ${runs:-?} runs in $(( $(date +%s) - start )) s"
done

if [ "$oracle" -gt 0 ]; then
  python3 "$root/tests/fuzz/link_oracle.py" "$build/tests/fuzz/link_cleaning_oracle_driver" \
    --random "$oracle" "$build/corpus/link_cleaning" "$root/tests/fuzz/corpus/link_cleaning" ||
    failed+=(link_oracle)
fi

[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}" >&2; exit 1; }
