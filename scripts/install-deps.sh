#!/usr/bin/env bash
# Installs the Debian packages the suite builds, runs and is tested with (only what is missing).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libcairo2-dev libfontconfig-dev libfreetype-dev
  libgtest-dev googletest libbenchmark-dev fonts-ipafont-gothic fonts-liberation2 fonts-dejavu-core)
if [ "${1:-}" = "--with-xvfb" ]; then packages+=(xvfb xdotool x11-apps imagemagick); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
