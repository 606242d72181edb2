#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run command's set-up with no network and an empty cache (every package
# already installed, as here): it succeeds, and says in one line that the
# Wayland plugin is skipped and why; a configure then succeeds without it.
#   offline_setup_test.sh SOURCE_DIR
set -uo pipefail
source "$1/tests/support/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A proxy that refuses every connection stands for no network.
offline=(env METALLICHE_CACHE="$work/cache" http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9)

"${offline[@]}" bash "$1/scripts/install-deps.sh" run >"$work/setup.log" 2>&1
check_equal "exit code of the set-up offline" 0 $?
check_equal "lines the set-up printed" 1 "$(wc -l <"$work/setup.log")"
check_command "it says the plugin is skipped and why ($(cat "$work/setup.log"))" \
    grep -q "Wayland: the shared-memory plugin is skipped: .*could not be fetched: ." "$work/setup.log"

"${offline[@]}" cmake -S "$1" -B "$work/build" -G Ninja -DMETALLICHE_BUILD_TESTS=OFF >"$work/configure.log" 2>&1
check_equal "exit code of a configure after it" 0 $?
check_command "the configure builds no plugin" grep -q "Wayland: no shared-memory plugin" "$work/configure.log"

report_checks
