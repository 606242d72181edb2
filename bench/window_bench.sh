#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_bench in the sessions its start-up benchmarks time the programs in:
# a private X server with openbox, and a headless weston with its protocol
# dump on (for first_frame's view of a Wayland frame), told to it in
# METALLICHE_BENCH_X11_DISPLAY and METALLICHE_BENCH_WAYLAND_RUNTIME and _SOCKET.
# Both have the X session's bus, and the X server a settings daemon
# (xsettingsd) serving a desktop's usual settings, as a desktop's session has;
# the benchmark names the desktop to the programs it starts there.
# A session whose programs are not installed is left out (its benchmark then
# says why); one that is installed and does not start fails the run.
#   bench/window_bench.sh [WINDOW_BENCH] [ARGUMENT...]
#   (WINDOW_BENCH: the executable, by default the release build's)
set -uo pipefail
here=$(dirname "$0")
bench=$here/../build/release/bench/window_bench
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
    bench=$1
    shift
fi
[ -x "$bench" ] || { echo "Build first: $bench is missing (scripts/test.sh release)" >&2; exit 1; }
source "$here/../tests/support/x_session.sh"
source "$here/../tests/support/wayland_session.sh"

settings_daemon=""
trap 'kill $settings_daemon 2>/dev/null; stop_wayland_session; stop_x_session' EXIT
installed() {
    local tool
    for tool in "$@"; do command -v "$tool" >/dev/null || return 1; done
}
sessions=()
if installed Xvfb openbox; then
    start_x_session || { echo "window_bench.sh: the X session did not start" >&2; exit 1; }
    sessions+=("METALLICHE_BENCH_X11_DISPLAY=$DISPLAY")
    if installed xsettingsd; then
        printf '%s\n' 'Net/ThemeName "Adwaita"' 'Net/IconThemeName "Adwaita"' 'Gtk/FontName "Sans 10"' \
            'Net/CursorBlink 1' 'Net/CursorBlinkTime 1200' 'Net/DoubleClickTime 400' >"$x_session_dir/xsettingsd.conf"
        xsettingsd -c "$x_session_dir/xsettingsd.conf" 2>"$x_session_dir/xsettingsd.log" &
        settings_daemon=$!
        wait_until 4 grep -q 'Took ownership' "$x_session_dir/xsettingsd.log" ||
            { echo "window_bench.sh: xsettingsd did not start" >&2; exit 1; }
    fi
fi
if installed weston weston-debug; then
    start_wayland_session --debug || { echo "window_bench.sh: weston did not start" >&2; exit 1; }
    sessions+=("METALLICHE_BENCH_WAYLAND_RUNTIME=$wayland_session_runtime"
               "METALLICHE_BENCH_WAYLAND_SOCKET=$wayland_session_socket")
fi
# It draws offscreen itself, and gives each program it times only its session's variables.
env "${sessions[@]}" "$bench" "$@"
