# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a private headless Wayland compositor (weston).
# start_wayland_session [WESTON_OPTION...] starts it in a runtime folder of its
# own, exported as XDG_RUNTIME_DIR, and sets wayland_session_socket (the
# WAYLAND_DISPLAY to give a program) and wayland_session_pid; false when it is
# not ready within 10 s. With --debug, ready means its protocol dump can be
# bound (weston-debug). stop_wayland_session ends it and removes the folder.
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

start_wayland_session() {
    wayland_session_runtime=$(mktemp -d)
    chmod 700 "$wayland_session_runtime"
    export XDG_RUNTIME_DIR=$wayland_session_runtime
    wayland_session_socket=wayland-session
    weston --backend=headless-backend.so --socket="$wayland_session_socket" --idle-time=0 "$@" \
        >"$wayland_session_runtime/weston.log" 2>&1 &
    wayland_session_pid=$!
    local debug=no option
    for option in "$@"; do [ "$option" = --debug ] && debug=yes; done
    wait_until 10 weston_ready_or_gone "$debug" && kill -0 "$wayland_session_pid" 2>/dev/null
}

# Whether the compositor answers (its protocol dump bound too when DEBUG is
# yes), or has ended: weston_ready_or_gone DEBUG.
weston_ready_or_gone() {
    kill -0 "$wayland_session_pid" 2>/dev/null || return 0
    [ -S "$wayland_session_runtime/$wayland_session_socket" ] || return 1
    [ "$1" = no ] || WAYLAND_DISPLAY=$wayland_session_socket weston-debug -l >/dev/null 2>&1
}

# Whether a client has committed its first buffer, as its protocol trace
# (WAYLAND_DEBUG=client) in the file LOG says: frame_committed LOG.
frame_committed() {
    grep -qs 'wl_surface@[0-9]*\.commit()' "$1"
}

stop_wayland_session() {
    kill "${wayland_session_pid:-}" 2>/dev/null || true
    wait "${wayland_session_pid:-}" 2>/dev/null || true
    rm -rf "${wayland_session_runtime:-}"
}
