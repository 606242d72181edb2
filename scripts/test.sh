#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice,
# optimised and under AddressSanitizer + UndefinedBehaviorSanitizer, and runs
# each fuzz target for a minute under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=$(nproc)
for preset in release asan; do
    echo "== $preset build"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset tests"
    ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz build"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
echo "== fuzz runs"
ctest --preset fuzz -j "$jobs"
