#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch
# root as dpkg would lay it out, and starts the unpacked program: its
# dependencies must have been found from the binary, its menu entry, icon and
# metainfo must sit where desktops look for them, and the program must run.
#
# Usage: debian_package_test.sh CPACK-CONFIG X-CLOSE-WINDOW
set -euo pipefail
cpack_config=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb_lib.sh"

trap x_cleanup EXIT
x_temp_dir scratch

if ! cpack --config "$cpack_config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    x_fail "cpack failed"
fi
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || x_fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library_package in libqt6widgets6 libc6; do
    [[ ", $depends," =~ ,\ $library_package[\ ,] ]] \
        || x_fail "Depends does not name $library_package"
done

root=$scratch/root
dpkg -x "$deb" "$root"
for file in \
    usr/bin/dct-teacher \
    usr/share/applications/io.github.dct_teacher.desktop \
    usr/share/icons/hicolor/scalable/apps/io.github.dct_teacher.svg \
    usr/share/metainfo/io.github.dct_teacher.metainfo.xml; do
    [[ -f $root/$file ]] || x_fail "the package holds no /$file"
done
[[ -x $root/usr/bin/dct-teacher ]] || x_fail "/usr/bin/dct-teacher is not executable"

x_open_main_window "$root/usr/bin/dct-teacher"
x_close_expecting_success "$close_window"
echo "PASS"
