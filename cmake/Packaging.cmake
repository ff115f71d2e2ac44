# What a desktop needs to list the program in its menu and a software centre
# to describe it, and a Debian package that carries all of it.

set(dct_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${dct_packaging_dir}/io.github.dct_teacher.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dct_packaging_dir}/io.github.dct_teacher.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dct_packaging_dir}/io.github.dct_teacher.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Lesson files, by their suffix, are the program's own: a double click opens one.
install(FILES ${dct_packaging_dir}/io.github.dct_teacher.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME io.github.dct_teacher.xml)
install(FILES ${PROJECT_SOURCE_DIR}/docs/lesson-file.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dct-teacher)

# A placeholder until whoever publishes the package puts their own address here.
set(DCT_PACKAGE_MAINTAINER "DCT Teacher developers <dct-teacher@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
include(cmake/DebianDocs.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dct-teacher)
set(CPACK_PACKAGE_VENDOR "DCT Teacher developers")
set(CPACK_PACKAGE_CONTACT "${DCT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DCT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description; CPack puts the summary above it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Type eight whole-number samples and see their eight orthonormal DCT-II
coefficients. A plot shows the samples and the signal rebuilt from only the
first N coefficients, as points or as a continuous curve. A sample's dot can
be dragged with the mouse, and a tooltip reads the plot under the pointer.
The plot's menu sets example signals (flat, ramp, step, spike, alternating,
the cosine of each coefficient, random) and copies the plot or saves it as a
PNG or SVG picture.
F2 opens a window of the eight weighted basis functions, the coefficients as
bars, the samples and the rebuilt signal as grey pixels, and the energy kept
and the errors for the chosen count; F1 opens the help. Print writes the
rebuilt signal to a tab-separated text file, and the command line writes it,
the coefficients and pictures of the plot without opening any window.")
# The dependencies come from the libraries the binary links, so they follow
# whatever Qt the package was built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to those: the face whose narrow digits fit the coefficient labels.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# The readers Qt loads as plugins, which the binary does not link: SVG, and
# TIFF and WebP pictures for the Image Block window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libqt6svg6, qt6-image-formats-plugins")
# The first packaging of this upstream version; its changelog is packaging/debian/changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
