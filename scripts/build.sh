#!/usr/bin/env bash
# Usage: scripts/build.sh release|sanitize [TARGET...]
# Configures one of the project's two builds in build/release or
# build/sanitize and builds the named targets, or everything. run.sh and
# test.sh both go through the release build with the same options, so the
# programs that run.sh built are not compiled again for the tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
case $kind in
  release)  options=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAPLO_SANITIZE=ON -DKAPLO_BENCH=OFF) ;;
  *) echo "Aufruf: scripts/build.sh release|sanitize [Ziel...]" >&2; exit 2 ;;
esac
shift
dir=$here/build/$kind
cmake -S "$here" -B "$dir" "${options[@]}" -DKAPLO_TESTS=ON -DKAPLO_WERROR=ON >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
