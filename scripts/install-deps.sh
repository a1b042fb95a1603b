#!/usr/bin/env bash
# Installs the Debian packages the suite builds, runs and is tested with (only what is missing).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libx11-dev libcairo2-dev libfontconfig-dev libfreetype-dev
  libgtest-dev googletest libbenchmark-dev fonts-ipafont-gothic fonts-liberation2 fonts-dejavu-core)
if [ "${1:-}" = "--with-xvfb" ]; then packages+=(xvfb xdotool x11-apps imagemagick clang-format); fi
# One query for all of them: a start of a program runs this every time.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/install ok installed/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  [[ $'\n'"$installed"$'\n' == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
