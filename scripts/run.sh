#!/usr/bin/env bash
# Installs what is missing and builds in Release. On a display it then starts
# the front end kaplo1 in a fresh working folder that holds the example
# networks as project files (*.ein), so that "Projekt" and "Berechnung" work at
# once. Without a display it runs the solver on the large example network in a
# fresh working folder and shows its report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build/release"
work=$(mktemp -d)

if [[ -n "${DISPLAY:-}" ]]; then
  shopt -s nullglob
  examples=("$here"/examples/*.ein)
  ((${#examples[@]})) && cp "${examples[@]}" "$work/"
  echo "Arbeitsordner: $work (Beispielprojekte: ${#examples[@]})"
  cd "$work"
  # The front end runs the solver beside its own program, never one in the
  # working folder.
  exec "$here/build/release/bin/kaplo1"
fi

echo "Keine Anzeige (DISPLAY ist leer): kaplo1 wird nicht gestartet;"
echo "tovikal rechnet stattdessen das große Beispielnetz."
cp "$here/examples/netz-gross.ein" "$work/eingabe.dat"
(cd "$work" && "$here/build/release/bin/tovikal" </dev/null)
iconv -f CP1252 -t UTF-8 "$work/ausgabe.aus" | tr -d '\r'
echo "(Arbeitsordner: $work)"
