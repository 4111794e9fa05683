#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice:
# a normal build and one under AddressSanitizer and UndefinedBehaviorSanitizer,
# both with every warning an error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
# The two programs alone must configure without a test framework.
cmake -S "$here" -B "$here/build/programs" -DKAPLO_TESTS=OFF -DKAPLO_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
"$here/scripts/build.sh" "$here/build/release" -DKAPLO_TESTS=ON -DKAPLO_WERROR=ON
ctest --test-dir "$here/build/release" --output-on-failure --timeout 300 -j "$(nproc)"
"$here/scripts/build.sh" "$here/build/sanitize" -DKAPLO_SANITIZE=ON -DKAPLO_BENCH=OFF -DKAPLO_TESTS=ON -DKAPLO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build/sanitize" --output-on-failure --timeout 300 -j "$(nproc)"
