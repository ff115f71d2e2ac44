#!/usr/bin/env bash
# Builds the Debian package from what the build tree has built, unpacks it
# into a scratch root as dpkg would lay it out, and starts the unpacked program: its
# dependencies must have been found from the binary, its menu entry, icons,
# metainfo, manual page, copyright and changelog must sit where Debian and
# desktops look for them under one id, and the program must run, with and
# without its window. The package is left in OUTPUT-DIR for lintian.
#
# cpack run on the build tree would first bring the whole tree up to date,
# relinking programs that other tests may be running at that moment. So the
# files are installed from the tree as built, stripped as cpack strips them,
# into a scratch folder of this test's own, and cpack packs that folder with
# the project's own package settings: the same package, and nothing built.
#
# Usage: debian_package_test.sh BUILD-DIR X-CLOSE-WINDOW OUTPUT-DIR
set -euo pipefail
build_dir=$(realpath "$1")
close_window=$(realpath "$2")
output_dir=$(realpath -m "$3")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT
x_temp_dir scratch

staged=$scratch/staged
if ! cmake --install "$build_dir" --prefix "$staged/usr" --strip >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log" >&2
    x_fail "installing from the build tree failed"
fi
if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D "CPACK_INSTALLED_DIRECTORIES=$staged;." >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    x_fail "cpack failed"
fi
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || x_fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
rm -rf "$output_dir"
mkdir -p "$output_dir"
cp "$deb" "$output_dir/"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libc6 fonts-liberation2; do
    [[ ", $depends," =~ ,\ $package[\ ,] ]] || x_fail "Depends does not name $package"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ $recommends == "qt6-wayland, libqt6svg6, qt6-image-formats-plugins" ]] || x_fail "Recommends is \"$recommends\""

root=$scratch/root
dpkg -x "$deb" "$root"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$root"/usr/share/metainfo/*.metainfo.xml)
[[ -n $id ]] || x_fail "no metainfo with an <id>"
for file in \
    usr/bin/dct-teacher \
    "usr/share/applications/$id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" \
    "usr/share/icons/hicolor/256x256/apps/$id.png" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/mime/packages/$id.xml" \
    usr/share/man/man1/dct-teacher.1.gz \
    usr/share/doc/dct-teacher/copyright \
    usr/share/doc/dct-teacher/changelog.Debian.gz; do
    [[ -f $root/$file ]] || x_fail "the package holds no /$file"
done
[[ -x $root/usr/bin/dct-teacher ]] || x_fail "/usr/bin/dct-teacher is not executable"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || x_fail "the desktop entry's icon is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || x_fail "the metainfo does not launch $id.desktop"

# A lesson file is of the type the desktop entry opens, by the suffix the program takes alone.
mime_type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$root/usr/share/mime/packages/$id.xml")
grep -qx "MimeType=$mime_type;" "$root/usr/share/applications/$id.desktop" \
    || x_fail "the desktop entry does not open $mime_type"
grep -qx 'Exec=dct-teacher %f' "$root/usr/share/applications/$id.desktop" || x_fail "the desktop entry hands over no file"
mkdir -p "$scratch/mime/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" || x_fail "the MIME database does not take $id.xml"
grep -qx "50:$mime_type:\*.dct-lesson" "$scratch/mime/globs2" || x_fail "*.dct-lesson is not $mime_type"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || x_fail "the desktop entry is not valid"

version=$(dpkg-deb --field "$deb" Version)
zcat "$root/usr/share/doc/dct-teacher/changelog.Debian.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $changelog_version == "$version" ]] \
    || x_fail "the changelog's last entry is $changelog_version, the package $version"

warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/dct-teacher.1.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || x_fail "the manual page does not render cleanly: $warnings"

x_open_main_window "$root/usr/bin/dct-teacher"
installed_version=$("$root/usr/bin/dct-teacher" --version)
[[ $installed_version == "dct-teacher ${version%-*}" ]] || x_fail "--version says \"$installed_version\""
"$root/usr/bin/dct-teacher" --samples 100,120,140,160,180,200,220,240 --print - >"$scratch/printed"
[[ $(stat -c %s "$scratch/printed") == 1595 ]] || x_fail "--print - wrote $(stat -c %s "$scratch/printed") bytes"
# As a double click starts it: the lesson file alone.
printf '{"format": "dct-teacher lesson", "version": 1, "samples": [100, 120, 140, 160, 180, 200, 220, 240]}' \
    >"$scratch/ramp.dct-lesson"
"$root/usr/bin/dct-teacher" "$scratch/ramp.dct-lesson" --print - >"$scratch/printed"
[[ $(stat -c %s "$scratch/printed") == 1595 ]] || x_fail "a lesson file alone gave $(stat -c %s "$scratch/printed") bytes"
x_close_expecting_success "$close_window"
echo "PASS"
