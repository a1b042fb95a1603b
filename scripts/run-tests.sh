#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# An optimised build with warnings as errors: -O3 brings out warnings the others do not.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCOURSEWARE_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build -j"$(nproc)" --output-on-failure
