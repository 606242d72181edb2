# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests: named checks, counted, and the closing line that
# ctest's log shows ("N passed, M failed").
passed=0
failed=0

check_equal() {  # check_equal NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1: expected '$2', got '$3'"
    fi
}

check_command() {  # check_command NAME COMMAND...
    if "${@:2}" >/dev/null 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
    fi
}

# The closing line; succeeds only when no check failed.
report_checks() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
