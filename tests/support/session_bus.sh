# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a session bus of a test session's own, as a desktop has, for the
# programs the session runs; without one, each program would start a bus of
# its own (D-Bus's autolaunch) that outlives it.
# start_session_bus DIR starts it, its address in DIR/bus, exports
# DBUS_SESSION_BUS_ADDRESS and sets session_bus_pid.
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" >/dev/null 2>&1 &
    session_bus_pid=$!
    wait_until 4 test -s "$1/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
