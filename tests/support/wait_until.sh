# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: the one way the shell tests and benchmarks wait for something.
# wait_until [--quiet] [--every INTERVAL] SECONDS COMMAND... runs COMMAND
# every INTERVAL seconds (50 ms unless told: a benchmark timing the wait asks
# more often) until it succeeds, for up to SECONDS (whole seconds); when it
# never does it fails and, unless --quiet (for a caller that reports it
# itself), says on standard error what it waited for and from which line of
# the test script.
source "$(dirname "${BASH_SOURCE[0]}")/script_line.sh"

wait_until() {
    local quiet=no every=0.05
    while :; do
        case $1 in
            --quiet) quiet=yes; shift ;;
            --every) every=$2; shift 2 ;;
            *) break ;;
        esac
    done
    local seconds=$1 end
    shift
    end=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        if [ "${EPOCHREALTIME/./}" -ge "$end" ]; then
            [ "$quiet" = yes ] ||
                echo "wait_until: still not so after $seconds s: $* ($(script_line))" >&2
            return 1
        fi
        sleep "$every"
    done
}
