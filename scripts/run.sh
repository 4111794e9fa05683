#!/usr/bin/env bash
# Installs what is missing and builds the two programs in the release build
# that test.sh shares. On a display it then starts the front end kaplo1 in
# the working folder ~/Rohrnetz, which holds the example networks as project
# files (*.ein) and a first report, so that "Projekt" and "Berechnung" work at
# once. Without a reachable display it runs the solver on the large example
# network and shows its report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/working-folder.sh"
source "$here/scripts/display-check.sh"
source "$here/scripts/qt-runtime-folder.sh"
source "$here/scripts/session-bus.sh"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release tovikal kaplo1
bin=$here/build/release/bin

work=$(working_folder)
echo "Arbeitsordner: $work"
prepare_working_folder "$work" "$here/examples" "$bin/tovikal"

if display_reachable; then
  prevent_session_bus_autolaunch
  ensure_qt_runtime_folder "$here/build/runtime"
  cd "$work"
  # The front end runs the solver beside its own program, never one in the
  # working folder.
  exec "$bin/kaplo1"
fi

if [[ -n ${DISPLAY:-} ]]; then
  echo "Keine Anzeige erreichbar (DISPLAY=$DISPLAY): kaplo1 wird nicht gestartet;"
else
  echo "Keine Anzeige (DISPLAY ist leer): kaplo1 wird nicht gestartet;"
fi
echo "tovikal rechnet stattdessen das große Beispielnetz."
report_folder=$(mktemp -d)
trap 'rm -rf "$report_folder"' EXIT
solve_into "$bin/tovikal" "$here/examples/netz-gross.ein" "$report_folder"
iconv -f CP1252 -t UTF-8 "$report_folder/ausgabe.aus" | tr -d '\r'
