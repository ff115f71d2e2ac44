#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it. The program
# keeps the terminal until its window is closed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The folder of the user's sockets and other runtime files, which a desktop
# session sets up but a plain terminal login (root's, a container's) often
# does not. Qt then warns and uses one of its own; made here as Qt makes it:
# private to the user, in the temporary folder.
runtime_dir() {
    local dir=/tmp/runtime-$(id -u)
    mkdir -m 0700 "$dir" 2>/dev/null || true
    # Someone else's folder, or a link planted there, is never taken.
    if [[ -d $dir && ! -L $dir && -O $dir ]]; then
        chmod 0700 "$dir"
    else
        dir=$(mktemp -d "/tmp/runtime-$(id -u).XXXXXX")
    fi
    echo "$dir"
}

"$root/scripts/install-deps.sh"
# The program's two halves alone: no tests, so nothing that only they need.
cmake -S "$root" -B "$root/build/program" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build/program" -j "$(nproc)" --target dct-teacher dct-teacher-window
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(runtime_dir)
    export XDG_RUNTIME_DIR
fi
exec "$root/build/program/src/app/dct-teacher" "$@"
