#!/usr/bin/env bash
# Installs the Debian packages Ostrel builds and runs with, when any is missing.
set -euo pipefail

packages=(cmake make g++ clang-format pkg-config qt6-base-dev libqt6printsupport6 libgl-dev libgtest-dev fonts-noto-cjk
          qt6-translations-l10n locales poppler-utils ccache desktop-file-utils libxml2-utils libbenchmark-dev zlib1g-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Ostrel needs these Debian packages: ${missing[*]}"
  echo "Install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
