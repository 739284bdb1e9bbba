#!/usr/bin/env bash
# Installs what is missing, builds Quorlin with its tests and runs every test.
# With --sanitize the tree is built with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
if [ "${1:-}" = "--sanitize" ]; then
  build_dir="$root/build-sanitize"
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # Leaks are checked too, also while the build lists the tests of the test
  # executable; the suppressions name leaks that lie wholly inside Bio++.
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  bash "$root/scripts/build.sh" "$build_dir" -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
else
  build_dir="$root/build"
  bash "$root/scripts/build.sh" "$build_dir" -DCMAKE_BUILD_TYPE=Release
fi
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
