# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after checks.sh by the tests that build a package twice: the two
# files must be byte for byte the same; where they are not, diffoscope names
# what differs (its first lines), so that the failure says which member and
# which bytes.
check_same_bytes() {  # check_same_bytes NAME FILE_A FILE_B
    if cmp -s "$2" "$3"; then
        passed=$((passed + 1))
        return 0
    fi
    failed=$((failed + 1))
    echo "FAILED: $1: $2 and $3 differ ($(sha256sum <"$2" | cut -c1-16) against $(sha256sum <"$3" | cut -c1-16))"
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress --text - "$2" "$3" 2>&1 | head -n 60 | sed 's/^/    /'
    fi
    return 1
}
