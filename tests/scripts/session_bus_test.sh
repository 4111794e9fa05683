#!/usr/bin/env bash
# Usage: session_bus_test.sh SOURCE_DIR TOVIKAL KAPLO1
# The front end started as the run command starts it, on a virtual X server
# of its own: without a session bus it gets an address that starts none and
# leaves no process, no file in the temporary folder and no ~/.dbus behind;
# an address the session gives reaches it unchanged.
set -euo pipefail
source_dir=$1 tovikal=$2 kaplo1=$3
source "$source_dir/scripts/working-folder.sh"
source "$source_dir/scripts/qt-runtime-folder.sh"
source "$source_dir/scripts/session-bus.sh"
fail() { echo "FAILED: $*" >&2; exit 1; }

sandbox=$(mktemp -d)
# Every process a run starts inherits SESSION_BUS_TEST_RUN=$run, which no
# other process has.
run=$$.$sandbox
processes_of_run() { grep -lsxzF "SESSION_BUS_TEST_RUN=$run" /proc/[0-9]*/environ | cut -d/ -f3 || true; }
Xvfb -displayfd 3 -nolisten tcp 3>"$sandbox/display" 2>/dev/null &
server=$!
cleanup() {
  local leftover
  for leftover in $(processes_of_run); do kill "$leftover" 2>/dev/null || true; done
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$sandbox"
}
trap cleanup EXIT
for _ in {1..50}; do
  [[ -s $sandbox/display ]] && break
  sleep 0.1
done
[[ -s $sandbox/display ]] || fail "Xvfb did not start"
DISPLAY=":$(cat "$sandbox/display")"
export DISPLAY HOME=$sandbox/home TMPDIR=$sandbox/tmp
mkdir -p "$HOME" "$TMPDIR"
# What the front end keeps for the user (the file dialogs' folders) goes
# into the sandbox's home, never into the homes the test was given.
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
# The run command starts the front end on the display, whatever platform
# the test programs around this one are given.
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR QT_QPA_PLATFORM
work=$(working_folder)
prepare_working_folder "$work" "$source_dir/examples" "$tovikal" >/dev/null

# Starts the front end the way run.sh does with GIVEN as the session's bus
# address (empty: none), waits for its main window, ends it, and leaves the
# bus address the front end saw in $seen and what it printed in $output.
run_front_end() {
  local given=$1 front_end
  (
    export SESSION_BUS_TEST_RUN=$run
    if [[ -n $given ]]; then export DBUS_SESSION_BUS_ADDRESS=$given; fi
    prevent_session_bus_autolaunch
    ensure_qt_runtime_folder "$sandbox/runtime"
    cd "$work"
    exec "$kaplo1"
  ) >"$sandbox/output" 2>&1 &
  front_end=$!
  for _ in {1..300}; do
    xwininfo -root -tree 2>/dev/null | grep -q '"KAPLO"' && break
    kill -0 "$front_end" 2>/dev/null || fail "kaplo1 ended by itself: $(cat "$sandbox/output")"
    sleep 0.1
  done
  xwininfo -root -tree | grep -q '"KAPLO"' || fail "kaplo1 showed no main window"
  seen=$(tr '\0' '\n' <"/proc/$front_end/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
  kill "$front_end"
  wait "$front_end" || true
  output=$(cat "$sandbox/output")
}

run_front_end ""
[[ -n $seen && $seen != autolaunch:* ]] || fail "without a session bus kaplo1 may start one (address '$seen')"
[[ -z $(processes_of_run) ]] || fail "still running after kaplo1 ended: $(processes_of_run | xargs -r -I{} cat /proc/{}/cmdline | tr '\0' ' ')"
[[ ! -e $HOME/.dbus ]] || fail "$HOME/.dbus written"
[[ -z $(ls -A "$TMPDIR") ]] || fail "files left in the temporary folder: $(ls -A "$TMPDIR")"
[[ -z $output ]] || fail "kaplo1 printed: $output"

given="unix:path=$sandbox/session-bus"
run_front_end "$given"
[[ $seen == "$given" ]] || fail "the session's bus address became '$seen'"
