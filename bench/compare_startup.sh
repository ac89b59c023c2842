#!/usr/bin/env bash
# Times the launcher's start to its first frame against a bare ten-button Qt window, and prints the
# ratio (goal: at most 1.2). Usage: bench/compare_startup.sh [build-dir] [runs]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
runs="${2:-20}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
time_runs() {
  local exe="$1" start end
  "$exe" >/dev/null 2>&1  # warm the file cache
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$exe" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000 ))
}
bare=$(time_runs "$build/bench/bare_startup_probe")
launcher=$(time_runs "$build/bench/launcher_startup_probe")
echo "bare window:  ${bare} us per start"
echo "launcher:     ${launcher} us per start"
awk -v a="$launcher" -v b="$bare" 'BEGIN { printf "ratio:        %.2f (goal <= 1.20)\n", a / b }'
