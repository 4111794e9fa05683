# Sourced by run.sh and its test.
# A DISPLAY left over from another session names a server that is gone or
# refuses us; Qt then aborts in English. xdpyinfo opens the display the way
# the program would; the time limit covers a remote host that never answers.
display_reachable() {
  [[ -n ${DISPLAY:-} ]] && timeout 5 xdpyinfo >/dev/null 2>&1
}
