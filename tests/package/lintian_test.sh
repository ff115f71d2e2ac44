#!/usr/bin/env bash
# Debian's own checks of the package that debian_package left behind: with
# --pedantic and the information tags shown, nothing may be reported. A tag
# that is rightly there gets an override with its reason in the package.
#
# Usage: lintian_test.sh DEB-DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
debs=("$1"/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: no package in $1" >&2; exit 1; }
# Lintian runs as whoever runs the tests; as root it says so, which is no tag.
report=$(lintian --pedantic --info --display-experimental "${debs[@]}" 2>&1 \
    | grep -v '^running with root privileges is not recommended!$' || true)
if [[ -n $report ]]; then
    echo "$report" >&2
    echo "FAIL: lintian reports the above" >&2
    exit 1
fi
echo "PASS"
