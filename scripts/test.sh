#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice,
# optimised and under AddressSanitizer + UndefinedBehaviorSanitizer, runs
# each fuzz target for a minute under the same sanitizers, and cross-builds
# the Windows program and runs its tests under Wine. A failing stage
# ends the run with its name and the tests that failed in it.
#   scripts/test.sh                  every stage (what CI runs)
#   scripts/test.sh STAGE...         the set-up, then only these of
#                                    release, asan, fuzz, windows
set -Eeuo pipefail
cd "$(dirname "$0")/.."

all_stages=(release asan fuzz windows)
stages=("${@:-${all_stages[@]}}")
for chosen in "${stages[@]}"; do
    case " ${all_stages[*]} " in
        *" $chosen "*) ;;
        *) echo "test.sh: no stage called '$chosen' (${all_stages[*]})" >&2; exit 2 ;;
    esac
done
chosen() { case " ${stages[*]} " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

stage=""
tested=""  # the build folder of the stage, whose tests it runs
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

begin "set-up"
if chosen windows; then
    scripts/install-deps.sh windows
else
    scripts/install-deps.sh test
fi

# Each build's workflow (CMakePresets.json): configure, build, run its tests,
# as many at once as there are cores.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in release asan fuzz; do
    chosen "$preset" || continue
    begin "$preset: configure, build and test"
    tested=build/$preset
    rm -f "$tested/Testing/Temporary/LastTestsFailed.log"
    cmake --workflow --preset "$preset"
done

# The Windows build: Qt for Windows built once into a cache, the program and
# its tests cross-built, the tests under Wine, the zip.
chosen windows || exit 0
begin "windows: cross-build, test under Wine, make the zip"
tested=build/windows-cross
rm -f "$tested/Testing/Temporary/LastTestsFailed.log"
METALLICHE_SET_UP=1 scripts/windows.sh
