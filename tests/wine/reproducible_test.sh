#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip and installer are the same bytes when the commit is built
# again: in another folder, later, under another umask, with the program
# alone (no tests), against the same Qt.
#   reproducible_test.sh BUILD    the first build's folder, its packages made
#   METALLICHE_WINDOWS_QT         the Qt for Windows both are built against
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
first=$(realpath "$1")
source "$source/tests/support/checks.sh"
source "$source/tests/support/same_bytes.sh"
second=$(mktemp -d "${TMPDIR:-/tmp}/metalliche-second-build.XXXXXX")
trap 'rm -rf "$second"' EXIT

package=metalliche-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")-win64
started=$(date +%s)
if ! (
    umask 0077
    cmake -S "$source" -B "$second" -G Ninja -Wno-dev \
        --toolchain "$source/packaging/windows/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$METALLICHE_WINDOWS_QT" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DMETALLICHE_BUILD_TESTS=OFF -DMETALLICHE_BUILD_BENCHMARKS=OFF &&
        cmake --build "$second" --parallel "$(nproc)" &&
        cd "$second" && cpack
) >"$second/build.log" 2>&1; then
    tail -n 30 "$second/build.log"
    echo "FAILED: the second build"
    exit 1
fi
echo "the second build and its packages: $(($(date +%s) - started)) s"

for made in "$package.zip" "$package.exe"; do
    check_same_bytes "$made" "$first/$made" "$second/$made" &&
        echo "$made: the same bytes, sha256 $(sha256sum <"$second/$made" | cut -d' ' -f1)"
done
report_checks
