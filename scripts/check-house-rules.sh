#!/usr/bin/env bash
# House rules that check themselves:
# - every C++ file is formatted with the repository's .clang-format;
# - the framework and the units reach the outside only through the runtime: no
#   random, clock, environment, streams or files of their own, and no SDL or Cairo;
# - the programs build on a machine without GoogleTest or Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

if unformatted=$(git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -o '^[^:]*\.\(cpp\|h\)' | sort -u) &&
  [ -n "$unformatted" ]; then
  echo "house rules: not formatted with .clang-format (run clang-format -i on them):"
  echo "$unformatted" | sed 's/^/  /'
  status=1
fi

forbidden='\b(s?rand|time|getenv|fopen|popen|system|s?printf|fprintf|puts|fputs)\s*\(|std::(cout|cerr|clog|cin|random_device|chrono)\b|#\s*include\s*<(iostream|fstream|cstdio|stdio\.h|ctime|chrono|random|SDL|cairo)'
if hits=$(git ls-files -- 'framework/*' 'units/*' | grep -E '\.(cpp|h)$' | xargs grep -n -E "$forbidden"); then
  echo "house rules: the framework and the units must go through the runtime for these:"
  echo "$hits" | sed 's/^/  /'
  status=1
fi

if [ "${1:-}" != "--no-build" ]; then
  dir=build-no-test-libraries
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target varnet halvek dostrin sormin courseware-replay >/dev/null ||
    { echo "house rules: the programs do not build without GoogleTest and Google Benchmark"; status=1; }
fi

[ $status -eq 0 ] && echo "house rules: ok"
exit $status
