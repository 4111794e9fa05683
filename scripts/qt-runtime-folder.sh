# Sourced by run.sh and test.sh.
# Qt wants a private runtime folder; a shell without a desktop session gives
# none, and every Qt program then says so and falls back to one in /tmp that
# stays behind.
ensure_qt_runtime_folder() {
  if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$1
    install -d -m 700 "$XDG_RUNTIME_DIR"
  fi
}
