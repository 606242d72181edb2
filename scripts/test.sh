#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice,
# optimised and under AddressSanitizer + UndefinedBehaviorSanitizer, and runs
# each fuzz target for a minute under the same sanitizers. A failing stage
# ends the run with its name and the tests that failed in it.
set -Eeuo pipefail
cd "$(dirname "$0")/.."

stage=""
tested=""  # the build folder of the stage's ctest run, if it is one
report_failure() {
    local status=$?
    echo "== FAILED: stage '$stage' (exit code $status)"
    local log="$tested/Testing/Temporary/LastTestsFailed.log"
    if [ -n "$tested" ] && [ -s "$log" ]; then
        echo "== failed tests:"
        sed 's/^[0-9]*:/   /' "$log"
    fi
    exit "$status"
}
trap report_failure ERR

begin() {
    stage=$1
    tested=""
    echo "== $stage"
}

run_tests() {
    tested=build/$1
    rm -f "$tested/Testing/Temporary/LastTestsFailed.log"
    ctest --preset "$1" -j "$jobs"
}

begin "set-up"
scripts/install-deps.sh test

jobs=$(nproc)
for preset in release asan; do
    begin "$preset build"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    begin "$preset tests"
    run_tests "$preset"
done

begin "fuzz build"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
begin "fuzz runs"
run_tests fuzz
