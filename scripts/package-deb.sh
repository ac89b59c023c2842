#!/usr/bin/env bash
# Builds Ostrel (Release) and packs it as a Debian package in build/: ostrel_<version>_<arch>.deb.
# Install it with `sudo apt install ./build/ostrel_*.deb`, which also pulls the libraries it needs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies from the program's libraries.
if ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && apt-get install -y -qq --no-install-recommends dpkg-dev file
  else
    echo "Packing needs dpkg-dev: sudo apt-get install -y dpkg-dev file" >&2
    exit 1
  fi
fi
bash "$root/scripts/build.sh" --target ostrel ostrel-check
cd "$root/build"
cpack -G DEB
ls -1 "$root"/build/ostrel_*.deb
