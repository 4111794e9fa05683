#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the main job: the solver
# on the large example network in a fresh working folder, then shows its report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build/release"
work=$(mktemp -d)
cp "$here/examples/netz-gross.ein" "$work/eingabe.dat"
(cd "$work" && "$here/build/release/solver/tovikal" </dev/null)
iconv -f CP1252 -t UTF-8 "$work/ausgabe.aus" | tr -d '\r'
echo "(Arbeitsordner: $work)"
