#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it in a window:
#   scripts/run.sh varnet|halvek|dostrin|sormin
set -euo pipefail
cd "$(dirname "$0")/.."
unit=${1:-}
case "$unit" in
  varnet | halvek | dostrin | sormin) ;;
  *) echo "usage: scripts/run.sh varnet|halvek|dostrin|sormin" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$unit"
exec "build/bin/$unit"
