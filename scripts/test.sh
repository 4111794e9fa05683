#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice:
# a normal build and one under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
"$here/scripts/build.sh" "$here/build/release"
ctest --test-dir "$here/build/release" --output-on-failure --timeout 300 -j "$(nproc)"
"$here/scripts/build.sh" "$here/build/sanitize" -DKAPLO_SANITIZE=ON -DKAPLO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build/sanitize" --output-on-failure --timeout 300 -j "$(nproc)"
