#!/usr/bin/env bash
# Builds with sanitizers and runs the tests under them. Every sanitizer ends the program at its
# first report, so a report fails the test that caused it, and the run.
#   scripts/sanitize.sh [asan] [tsan]       (both when neither is named)
#
# asan: AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer included), -O1, in
#       build-asan: builds everything, runs every test (ctest, the end-to-end suite included),
#       then leaves each program ROUNDS times (default 50) while a download runs.
# tsan: ThreadSanitizer, -O1, in build-tsan: builds only what the runner, job, cancel, playlist
#       listing and exit tests need, runs them, then leaves edition NX ROUNDS times while a download runs.
#
# Measured on the 2-core machine from clean build folders (docs/reliability.md): 10.5 min in all.
#   asan  build ~6.5 min, tests ~1 min, exit rounds ~1 min
#   tsan  build ~1.5 min, tests ~20 s, exit rounds ~1 min
# That fits CI's time limit with room to spare, so .ci/run runs both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-50}
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(asan tsan)

bash "$root/scripts/setup.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'
fakes="$root/tests/fixtures/fake_tools"

# The sanitizers' shadow memory needs room that a kernel with more address randomisation
# (vm.mmap_rnd_bits above 28) may not leave; without randomisation it always has it. Where the
# system refuses to turn it off (some containers), the tests run as they are.
norand=()
if setarch "$(uname -m)" -R true 2>/dev/null; then norand=(setarch "$(uname -m)" -R); fi

phase_start=0
phase() {
  phase_start=$(date +%s)
  echo "sanitize: $*" >&2
}
phase_done() {
  echo "sanitize: $* took $(($(date +%s) - phase_start)) s" >&2
}

configure() {
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
    -DORBEK_WERROR="$werror" -DORBEK_SANITIZE="$2" >/dev/null
}

run_asan() {
  local build="$root/build-asan"
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  phase "asan: build"
  configure "$build" address,undefined
  cmake --build "$build" -j2
  phase_done "asan: build"

  phase "asan: every test"
  "${norand[@]}" ctest --test-dir "$build" --output-on-failure -j2
  phase_done "asan: every test"

  phase "asan: leaving the program during a download, $rounds times per way and edition"
  for ed in nx ks; do
    for how in exit close; do
      "${norand[@]}" sh "$root/tests/exit/exit_while_running.sh" "$build/tests/exit_driver_$ed" "$fakes" "$how" \
        "$rounds"
    done
  done
  phase_done "asan: exit rounds"
}

run_tsan() {
  local build="$root/build-tsan"
  # Qt is not instrumented: what its libraries do inside themselves is not taken for our
  # accesses, and the suppressions name Qt's code only (see the file).
  export TSAN_OPTIONS="halt_on_error=1:history_size=7:ignore_noninstrumented_modules=1:suppressions=$root/tests/sanitizers/tsan.supp"
  phase "tsan: build"
  configure "$build" thread
  cmake --build "$build" -j2 --target orbek_engine_tests runner_child args_child \
    download_test_nx list_formats_test_nx faults_test_nx playlist_test_nx exit_driver_nx
  phase_done "tsan: build"

  phase "tsan: runner, job and cancel tests"
  "${norand[@]}" "$build/tests/orbek_engine_tests" --gtest_brief=1 \
    --gtest_filter='ProcessRunner.*:RunnerLines.*:BadTools.*'
  "${norand[@]}" "$build/tests/list_formats_test_nx" -silent
  "${norand[@]}" "$build/tests/download_test_nx" -silent
  "${norand[@]}" "$build/tests/faults_test_nx" -silent
  "${norand[@]}" "$build/tests/playlist_test_nx" -silent
  phase_done "tsan: runner, job and cancel tests"

  phase "tsan: leaving the program during a download, $rounds times per way"
  for how in exit close; do
    "${norand[@]}" sh "$root/tests/exit/exit_while_running.sh" "$build/tests/exit_driver_nx" "$fakes" "$how" \
      "$rounds"
  done
  phase_done "tsan: exit rounds"
}

for part in "${parts[@]}"; do
  case $part in
    asan) (run_asan) ;;
    tsan) (run_tsan) ;;
    *)
      echo "sanitize: unknown part '$part' (asan, tsan)" >&2
      exit 2
      ;;
  esac
done
echo "sanitize: ${parts[*]}: no sanitizer report" >&2
