#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice:
# the release build that run.sh shares and one under AddressSanitizer and
# UndefinedBehaviorSanitizer, both with every warning an error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/qt-runtime-folder.sh"
"$here/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
# The front-end test programs start Qt when they list their tests during the
# build and when they run.
ensure_qt_runtime_folder "$here/build/runtime"
# The two programs alone must configure without a test framework. The
# switches that hide the frameworks stay unused while that holds, so CMake
# need not warn about them.
cmake -S "$here" -B "$here/build/programs" -DKAPLO_TESTS=OFF -DKAPLO_BENCH=OFF --no-warn-unused-cli \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
"$here/scripts/build.sh" release
ctest --test-dir "$here/build/release" --output-on-failure --timeout 300 -j "$(nproc)"
"$here/scripts/build.sh" sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build/sanitize" --output-on-failure --timeout 300 -j "$(nproc)"
