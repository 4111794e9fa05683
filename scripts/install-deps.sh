#!/usr/bin/env bash
# Installs what the build, the tests and the front end need on Debian 12.
set -euo pipefail
packages=(build-essential cmake libgtest-dev libgmock-dev googletest libbenchmark-dev
          qt6-base-dev libgl-dev xvfb xauth x11-utils
          qt6-translations-l10n fonts-liberation)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
