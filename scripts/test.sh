#!/usr/bin/env bash
# Builds Ostrel with its tests and runs every test with CTest, windows on the offscreen platform.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
# Every C++ file as .clang-format lays it out.
bash "$root/scripts/check-format.sh"
# Number texts must not follow a comma-decimal C locale: make one for that test where we can.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && [ "$(id -u)" -eq 0 ]; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 120
# The readers of numbers, records and files, fuzzed for a short while where clang is installed.
bash "$root/tests/fuzz/run.sh"
