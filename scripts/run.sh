#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh"
# The program alone: no tests, so nothing that only they need.
cmake -S "$root" -B "$root/build/program" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build/program" -j "$(nproc)" --target dct-teacher
exec "$root/build/program/src/app/dct-teacher" "$@"
