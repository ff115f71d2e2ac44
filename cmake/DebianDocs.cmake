# The files Debian wants beside every program: the manual page, the
# copyright file and the changelog, the latter two in /usr/share/doc.

set(dct_debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set(dct_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# The licence text of LICENSE in the copyright file's form: the copyright
# line on its own, the rest indented by one space, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE dct_license_lines)
set(DCT_COPYRIGHT "")
set(DCT_LICENSE_TEXT "")
foreach(line IN LISTS dct_license_lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(DCT_COPYRIGHT "${CMAKE_MATCH_1}")
    elseif(line STREQUAL "MIT License")
    elseif(line STREQUAL "")
        if(NOT DCT_LICENSE_TEXT STREQUAL "")
            string(APPEND DCT_LICENSE_TEXT " .\n")
        endif()
    else()
        string(APPEND DCT_LICENSE_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "\n$" "" DCT_LICENSE_TEXT "${DCT_LICENSE_TEXT}")
set(dct_copyright ${PROJECT_BINARY_DIR}/packaging/copyright)
configure_file(${dct_debian_dir}/copyright.in ${dct_copyright} @ONLY)
install(FILES ${dct_copyright} DESTINATION ${dct_doc_dir})

configure_file(${PROJECT_SOURCE_DIR}/packaging/dct-teacher.1.in ${PROJECT_BINARY_DIR}/packaging/dct-teacher.1 @ONLY)

# Compressed as Debian does it: best compression, no name or time stamp
# inside, so that the same source always gives the same bytes.
function(dct_gzip source target)
    add_custom_command(OUTPUT ${target}
        COMMAND gzip -9 -n -c ${source} > ${target}
        DEPENDS ${source}
        VERBATIM)
endfunction()
set(dct_manual ${PROJECT_BINARY_DIR}/packaging/dct-teacher.1.gz)
set(dct_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
dct_gzip(${PROJECT_BINARY_DIR}/packaging/dct-teacher.1 ${dct_manual})
dct_gzip(${dct_debian_dir}/changelog ${dct_changelog})
add_custom_target(debian_docs ALL DEPENDS ${dct_manual} ${dct_changelog})

install(FILES ${dct_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dct_changelog} DESTINATION ${dct_doc_dir})
