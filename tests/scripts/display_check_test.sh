#!/usr/bin/env bash
# Usage: display_check_test.sh SOURCE_DIR
# No display, one that cannot be reached, and a reachable one on a virtual
# X server of its own.
set -euo pipefail
source "$1/scripts/display-check.sh"
fail() { echo "FAILED: $*" >&2; exit 1; }

unset DISPLAY
! display_reachable || fail "reachable without DISPLAY"
for gone in ":12345" "localhost:12345.0"; do
  ! DISPLAY=$gone display_reachable || fail "display $gone taken as reachable"
done

scratch=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in {1..50}; do
  [[ -s $scratch/display ]] && break
  sleep 0.1
done
[[ -s $scratch/display ]] || fail "Xvfb did not start"
DISPLAY=":$(cat "$scratch/display")" display_reachable || fail "the running Xvfb taken as unreachable"
