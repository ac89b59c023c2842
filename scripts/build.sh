#!/usr/bin/env bash
# Configures and builds Ostrel in Release into build/ (incremental on later calls).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
# ccache keeps compiled objects between builds; with the tree as its base folder, a fresh clone in
# another folder reuses them.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root"
  # Precompiled headers are cacheable once their defines and time macros may be taken as they are
  # (file times are still checked: a file saved while it was being compiled is not cached).
  export CCACHE_SLOPPINESS="pch_defines,time_macros"
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j "$(nproc)" "$@"
