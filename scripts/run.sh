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
# Configured once (a build configures itself again when a CMakeLists.txt
# changes), and built only when a source is newer than the program: a start
# with nothing to build takes no longer than the program's own.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ ! -x "build/bin/$unit" ] || [ -n "$(find CMakeLists.txt runtime framework units programs -newer "build/bin/$unit" -print -quit)" ]; then
  cmake --build build -j"$(nproc)" --target "$unit"
fi
exec "build/bin/$unit"
