#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice,
# optimised and under AddressSanitizer + UndefinedBehaviorSanitizer, runs
# each fuzz target for a minute under the same sanitizers, and cross-builds
# the Windows program and runs its tests under Wine.
#   scripts/test.sh                  every stage (what CI runs)
#   scripts/test.sh STAGE...         the set-up, then only these of
#                                    release, asan, fuzz, windows
# Each step prints one line; its whole output is kept in build/logs/. A
# failing step ends the run with its last lines, the output of each test that
# failed in it, and the log's name.
set -uo pipefail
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

logs=$PWD/build/logs
rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS
summary=()

# The output of each test that ctest lists as failed in its LastTestsFailed
# log, taken from LOG, where --output-on-failure put it after the test's line.
failed_tests_output() {  # failed_tests_output BUILD_DIR LOG
    local list=$1/Testing/Temporary/LastTestsFailed.log name
    [ -s "$list" ] || return 0
    echo "== failed tests:"
    sed 's/^[0-9]*:/   /' "$list"
    while IFS=: read -r _ name; do
        echo "== output of $name:"
        awk -v name="$name" '
            $0 ~ ("Test +#[0-9]+: " name " ") && /\*\*\*/ { shown = 1; print; next }
            shown && (/^ *[0-9]+\/[0-9]+ Test +#/ || /^ +Start +[0-9]+: /) { exit }
            shown { print }' "$2" | head -n 120
    done <"$list"
}

# step NAME [--tests BUILD_DIR] COMMAND...: runs COMMAND with its output in a
# log of its own; its lines that begin with "== " (the Windows stage's own
# steps) are shown as it goes.
step() {
    local name=$1 tests="" begun=$SECONDS status
    shift
    if [ "$1" = --tests ]; then
        tests=$2
        shift 2
        rm -f "$tests/Testing/Temporary/LastTestsFailed.log"
    fi
    local log=$logs/$(sed 's/[: /,]\+/-/g' <<<"$name").log
    echo "== $name"
    "$@" 2>&1 | tee "$log" | sed -un 's/^== /   /p'
    status=${PIPESTATUS[0]}
    local took=$((SECONDS - begun))
    if [ "$status" -ne 0 ]; then
        echo "== FAILED: $name (exit code $status, after ${took} s); its last lines:"
        tail -n "$([ -n "$tests" ] && echo 12 || echo 40)" "$log" | sed 's/^/   | /'
        [ -n "$tests" ] && failed_tests_output "$tests" "$log"
        echo "== the whole output: $log"
        exit "$status"
    fi
    local counted=""
    [ -n "$tests" ] && counted=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/, \1 tests passed/p' "$log" | tail -n 1)
    summary+=("$name: ${took} s$counted")
}

if chosen windows; then
    step "set-up" scripts/install-deps.sh windows
else
    step "set-up" scripts/install-deps.sh test
fi

# Each build's configure, build and tests (the steps of its workflow in
# CMakePresets.json), as many tests at once as there are cores.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for preset in release asan fuzz; do
    chosen "$preset" || continue
    step "$preset: configure" cmake --preset "$preset"
    step "$preset: build" cmake --build --preset "$preset"
    step "$preset: test" --tests "build/$preset" ctest --preset "$preset"
done
# The release's Debian package and source archive, beside each other.
if chosen release; then
    step "release: package" cpack --preset release
    step "release: source archive" cmake --build --preset release-source
fi

# The Windows build: Qt for Windows built once into a cache, the program and
# its tests cross-built, the tests under Wine, the zip and the installer.
if chosen windows; then
    step "windows: cross-build, test under Wine, make the zip" --tests build/windows-cross \
        env METALLICHE_SET_UP=1 scripts/windows.sh
fi

echo "== all passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s:"
printf '   %s\n' "${summary[@]}"
