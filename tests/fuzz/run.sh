#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a while on its corpus. A target that finds a crash, a sanitizer report
# or a failed expectation fails the run; its input is kept in build-fuzz/findings/.
#
#   bash tests/fuzz/run.sh                        every target, 10 seconds each, one per core at a time
#   OSTREL_FUZZ_SECONDS=600 bash tests/fuzz/run.sh fuzz_records fuzz_numtext
#
# Without clang, or without its libFuzzer runtime where it cannot be installed, it says so and
# succeeds: the fuzz step is skipped, not failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-fuzz"
seconds="${OSTREL_FUZZ_SECONDS:-10}"
targets=(fuzz_numtext fuzz_records fuzz_encoding fuzz_beam_record fuzz_singlebeam_record fuzz_joint_record
         fuzz_anchor_record fuzz_evaluation_state)
if [ $# -gt 0 ]; then targets=("$@"); fi

if ! command -v clang++ >/dev/null 2>&1; then
  echo "Fuzzing skipped: clang++ is not installed."
  exit 0
fi

# Whether clang can link a libFuzzer program with both sanitizers.
links_fuzzer() {
  local probe
  probe="$(mktemp -d)"
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$probe/probe.cpp"
  local ok=0
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 || ok=1
  rm -rf "$probe"
  return $ok
}

if ! links_fuzzer; then
  # Debian ships libFuzzer and the sanitizer runtimes in libclang-rt-<major>-dev.
  major="$(clang++ -dumpversion | cut -d. -f1)"
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing libclang-rt-$major-dev for libFuzzer"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1 || true
    apt-get install -y -qq --no-install-recommends "libclang-rt-$major-dev" >/dev/null 2>&1 || true
  fi
  if ! links_fuzzer; then
    echo "Fuzzing skipped: clang++ cannot link libFuzzer programs (package libclang-rt-$major-dev)."
    exit 0
  fi
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DOSTREL_FUZZ=ON \
  -DOSTREL_BUILD_WINDOWS=OFF -DOSTREL_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers >/dev/null

bin="$build/tests/fuzz"
corpus="$build/corpus"
findings="$build/findings"
logs="$build/logs"
mkdir -p "$findings" "$logs"
# The seeds are written again each time, so a changed record builder reaches the corpus.
"$bin/fuzz_seeds" "$corpus"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Under CI every run starts from the same seed, so a landing is judged the same way each time; a run by
# hand explores afresh.
seed=()
if [ "${CI:-}" = true ]; then seed=(-seed=1); fi
# The targets run side by side, one per core; each is reported once it has run.
fuzz_one() {
  local t="$1"
  mkdir -p "$corpus/$t"
  "$bin/$t" "${seed[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -dict="$root/tests/fuzz/records.dict" -artifact_prefix="$findings/$t-" -print_final_stats=1 \
    "$corpus/$t" >"$logs/$t.log" 2>&1
}
jobs_max="$(nproc)"
declare -A pid_of=()
failed=()
for t in "${targets[@]}"; do
  if [ ! -x "$bin/$t" ]; then
    echo "No fuzz target $t"
    failed+=("$t")
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  fuzz_one "$t" &
  pid_of[$t]=$!
done
for t in "${targets[@]}"; do
  [ -n "${pid_of[$t]:-}" ] || continue
  if wait "${pid_of[$t]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log")"
    echo "$t: nothing found in ${seconds} s (${runs:-?} inputs)"
  else
    echo "$t: FOUND A FAULT (input in $findings, log $logs/$t.log):"
    grep -E "expectation failed|ERROR: |runtime error|SUMMARY|^ +#[0-9]+ .* in (ostrel|LLVMFuzzer)|Test unit written" \
      "$logs/$t.log" | head -25
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
