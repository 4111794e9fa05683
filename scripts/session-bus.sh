# Sourced by run.sh and its test.
# Qt's first D-Bus call (the menu bar asks whether the desktop shows the
# menus itself) needs the session message bus. When the session names none,
# as on a remote X display or a virtual one, the bus library starts a bus for
# the display through dbus-launch: that bus and its daemon outlive the front
# end, with a socket in /tmp and files under ~/.dbus. The front end uses no
# service on the bus, so it goes without one there; a bus the session gives,
# by address or as the user's bus in the runtime folder, stays in use.
prevent_session_bus_autolaunch() {
  if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && ! -S ${XDG_RUNTIME_DIR:-}/bus ]]; then
    # An address of no known transport: connecting fails at once and
    # quietly, and the library does not fall back to starting a bus.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
  fi
}
