#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the project differs from what clang-format makes of it
# (.clang-format). To format a file: clang-format -i <file>.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed (package clang-format)"
  exit 1
fi
mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
# One clang-format run over all files; it names each place a file differs.
if ! report="$(clang-format --dry-run -Werror "${files[@]}" 2>&1)"; then
  echo "Not formatted as .clang-format asks (clang-format -i <file>):"
  printf '%s\n' "$report" | grep -oE '^[^: ]+\.(cpp|h)' | sort -u | sed 's/^/  /'
  exit 1
fi
echo "Format: ${#files[@]} files as .clang-format asks."
