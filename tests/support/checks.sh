# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests: named checks, counted, and the closing line that
# ctest's log shows ("N passed, M failed").
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"
passed=0
failed=0

# A test that hangs is ended by ctest with no line of its own in the log. So,
# when ctest gives its limit (TEST_TIME_LIMIT, seconds), a watch prints 15 s
# before it what the script is still waiting in: each process under it, and
# (on SIGUSR1, which also ends a wait of the shell's own) the script's line.
if [ -n "${TEST_TIME_LIMIT:-}" ]; then
    trap 'echo "    the script in ${FUNCNAME[*]:-main} (called from lines ${BASH_LINENO[*]}), at line $LINENO"' USR1
    (
        script=$$ watch=$BASHPID
        for _ in $(seq $((TEST_TIME_LIMIT - 15))); do
            sleep 1
            kill -0 "$script" 2>/dev/null || exit 0
        done
        echo "FAILED: still running after $((TEST_TIME_LIMIT - 15)) s, in:"
        ps -e -o pid=,ppid=,stat=,etime=,wchan:20=,args= | awk -v root="$script" -v watch="$watch" '
            { pid[NR] = $1; parent[NR] = $2; line[NR] = $0 }
            END {
                under[root] = 1
                do { more = 0; for (i = 1; i <= NR; i++) if (under[parent[i]] && !under[pid[i]] && pid[i] != watch) { under[pid[i]] = 1; more = 1 } } while (more)
                for (i = 1; i <= NR; i++) if (under[pid[i]]) print "    " line[i]
            }'
        kill -USR1 "$script"
    ) &
    disown
fi

# A failure names the check and the line of the test script it came from
# (script_line): a helper's check names the helper and what it was given.
check_equal() {  # check_equal NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1: expected '$2', got '$3' ($(script_line))"
    fi
}

# Runs COMMAND in this shell (it may set variables or start processes), its
# output kept aside; a failure shows the last lines of it.
check_command() {  # check_command NAME COMMAND...
    local output status
    output=$(mktemp)
    "${@:2}" >"$output" 2>&1
    status=$?
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1: exit code $status ($(script_line))"
        tail -n 5 "$output" | sed 's/^/    | /'
    fi
    rm -f "$output"
}

# What COMMAND prints once it prints EXPECTED, asked again for up to 5 s; its
# last answer when it never does: settled EXPECTED COMMAND...
settled() {
    settled_answer=""
    wait_until --quiet 5 answers "$@"
    echo "$settled_answer"
}
answers() {  # answers EXPECTED COMMAND...: whether COMMAND now prints EXPECTED
    settled_answer=$("${@:2}")
    [ "$settled_answer" = "$1" ]
}

# The closing line; succeeds only when no check failed.
report_checks() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
