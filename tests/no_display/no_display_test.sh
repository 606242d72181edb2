#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line and exits with code 1,
# whether no display is named or the named one cannot be reached; a platform
# that cannot start is named as what failed.
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/checks.sh"

output=$(mktemp)
expected="metalliche: no display to show the window on"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$output" 2>&1
check_equal "exit code with no display named" 1 $?
check_equal "message with no display named" "$expected" "$(cat "$output")"

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4099 "$program" >"$output" 2>&1
check_equal "exit code with an unreachable display" 1 $?
check_equal "message with an unreachable display" "$expected" "$(cat "$output")"

# A login session's runtime directory, where a Wayland display would be.
runtime=$(mktemp -d)
trap 'rm -rf "$output" "$runtime"' EXIT
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=nowhere "$program" >"$output" 2>&1
check_equal "exit code with an unreachable Wayland display" 1 $?
check_equal "message with an unreachable Wayland display" "$expected" "$(cat "$output")"

# A name longer than a socket's path can be: libwayland says so itself, which
# must not stand before the line.
long_name=$(printf 'w%.0s' $(seq 200))
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$long_name" "$program" >"$output" 2>&1
check_equal "exit code with a Wayland display name too long for a socket" 1 $?
check_equal "message with a Wayland display name too long for a socket" "$expected" "$(cat "$output")"

QT_QPA_PLATFORM=bogus "$program" >"$output" 2>&1
check_equal "exit code with a platform that does not exist" 1 $?
check_equal "message with a platform that does not exist" "metalliche: the window system's platform could not start" \
    "$(cat "$output")"

report_checks
