#!/usr/bin/env bash
# Sets up what is missing, builds the program and runs every test: once in a
# plain optimised build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" --tests

build_and_test() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DDCT_BUILD_BENCHMARKS=ON
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build_and_test "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DDCT_SANITIZE=ON
