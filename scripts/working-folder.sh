# Sourced by run.sh and its test.
# The working folder lasts from run to run and holds the user's projects;
# nothing in it is ever overwritten.

working_folder() {
  echo "$HOME/Rohrnetz"
}

# Runs the solver TOVIKAL on a copy of the network file NETWORK in a
# scratch folder, then copies each file it wrote into TARGET unless TARGET
# already has one: a head list already there stays. Returns the solver's
# exit status.
solve_into() {
  local tovikal=$1 network=$2 target=$3 scratch status=0 output
  scratch=$(mktemp -d)
  cp "$network" "$scratch/eingabe.dat"
  (cd "$scratch" && "$tovikal" </dev/null) || status=$?
  for output in ausgabe.aus graphein.dat; do
    if [[ -e $scratch/$output && ! -e $target/$output ]]; then cp "$scratch/$output" "$target/"; fi
  done
  rm -rf "$scratch"
  return "$status"
}

# Makes FOLDER ready for the front end: the example projects that are not
# there yet, the large example as eingabe.dat when there is none, and the
# report of eingabe.dat when there is none, since the front end shows an
# error box when it starts without one.
prepare_working_folder() {
  local folder=$1 examples=$2 tovikal=$3 example
  mkdir -p "$folder"
  for example in "$examples"/*.ein; do
    [[ -e $folder/${example##*/} ]] || cp "$example" "$folder/"
  done
  [[ -e $folder/eingabe.dat ]] || cp "$examples/netz-gross.ein" "$folder/eingabe.dat"
  if [[ ! -e $folder/ausgabe.aus ]]; then
    echo "Kein Bericht ausgabe.aus im Arbeitsordner: tovikal rechnet zuerst eingabe.dat."
    solve_into "$tovikal" "$folder/eingabe.dat" "$folder" || true
  fi
}
