#!/usr/bin/env bash
# Builds Ostrel if needed and opens the launcher.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" --target ostrel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Ostrel is built, but this machine has no display to show its windows on."
  echo "Run it on a desktop, or under a virtual display:"
  echo "  sudo apt-get install -y xvfb && xvfb-run -a $root/build/src/ostrel"
  exit 1
fi
exec "$root/build/src/ostrel"
