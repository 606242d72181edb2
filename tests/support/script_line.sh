# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: where in the test script the helpers were called from, so that a
# failure in a helper names the script's own line (BASH_SOURCE and
# BASH_LINENO, walked past the helpers of tests/support and the sessions').
# script_line prints "real_window_test.sh line 37", and where that line's
# function was called from in the script: "…line 89, from line 126".
script_line() {
    local i source where=""
    for ((i = 1; i < ${#BASH_SOURCE[@]}; i++)); do
        source=${BASH_SOURCE[i]}
        [[ $source == */support/* || $source == *_session.sh ]] && continue
        if [ -z "$where" ]; then
            where="$(basename "$source") line ${BASH_LINENO[i - 1]}"
        else
            where+=", from line ${BASH_LINENO[i - 1]}"
        fi
    done
    echo "${where:-$(basename "$0")}"
}
