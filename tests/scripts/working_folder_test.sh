#!/usr/bin/env bash
# Usage: working_folder_test.sh SOURCE_DIR TOVIKAL
# The working folder's rules: made when missing, examples and a first report
# only where they are missing, the user's files never touched, nothing left
# in the temporary folder.
set -euo pipefail
source_dir=$1 tovikal=$2
examples=$source_dir/examples
source "$source_dir/scripts/working-folder.sh"

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
export HOME=$sandbox/home TMPDIR=$sandbox/tmp
mkdir -p "$HOME" "$TMPDIR"
fail() { echo "FAILED: $*" >&2; exit 1; }
# Every file of the folder with its content, to see that nothing changed.
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
prepare() { prepare_working_folder "$work" "$examples" "$tovikal" >/dev/null; }

work=$(working_folder)
[[ $work == "$HOME/Rohrnetz" ]] || fail "working folder is $work"

# First start: the examples, the large one as eingabe.dat, and its report.
prepare
for example in "$examples"/*.ein; do
  cmp -s "$example" "$work/${example##*/}" || fail "example ${example##*/} not copied"
done
cmp -s "$examples/netz-gross.ein" "$work/eingabe.dat" || fail "eingabe.dat is not the large example"
grep -q "Ausgabedaten:" "$work/ausgabe.aus" || fail "no report of the large example"
[[ -s $work/graphein.dat ]] || fail "no head list"
[[ -z $(ls -A "$TMPDIR") ]] || fail "scratch files left behind: $(ls -A "$TMPDIR")"

# Later starts: the user's edits stay; only a missing example comes back.
printf 'vom Benutzer\r\n' | tee "$work/netz-beispiel.ein" "$work/eingabe.dat" "$work/ausgabe.aus" >/dev/null
rm "$work/netz-gross.ein"
before=$(snapshot "$work")
prepare
cmp -s "$examples/netz-gross.ein" "$work/netz-gross.ein" || fail "missing example not copied again"
rm "$work/netz-gross.ein"
[[ $(snapshot "$work") == "$before" ]] || fail "a file of the user's changed"

# A folder without a report: the solver runs on the user's own network,
# which stays as it is, and an older head list stays too.
cp "$examples/netz-beispiel.ein" "$work/eingabe.dat"
rm "$work/ausgabe.aus"
echo alt >"$work/graphein.dat"
prepare
cmp -s "$examples/netz-beispiel.ein" "$work/eingabe.dat" || fail "the user's eingabe.dat changed"
grep -q "Anzahl der Knoten =               4" "$work/ausgabe.aus" || fail "report is not of the user's network"
[[ $(cat "$work/graphein.dat") == alt ]] || fail "head list overwritten"

# A network the solver rejects (it ends right after its header) still gives a report:
# the front end shows it instead of an error box.
printf '1\t1\t2\t0\t1\r\n' >"$work/eingabe.dat"
rm "$work/ausgabe.aus"
prepare || fail "a rejected network stopped the preparation"
grep -q "Eingabefehler" "$work/ausgabe.aus" || fail "no report of the input error"
[[ -z $(ls -A "$TMPDIR") ]] || fail "scratch files left behind: $(ls -A "$TMPDIR")"
