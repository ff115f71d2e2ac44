# The program's icon drawn at fixed sizes from its SVG, at build time, so that
# neither the window nor a desktop needs an SVG renderer to show it.

set(DCT_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/io.github.dct_teacher.svg)
# hicolor's usual sizes for an application; the window takes the small ones.
set(DCT_ICON_SIZES 16 32 48 64 128 256)

# Adds the commands that draw the icon into OUTPUT-DIR/NxN/io.github.dct_teacher.png
# for each size in DCT_ICON_SIZES, in the calling directory; sets the named
# variable to the list of those files.
function(dct_render_icon_sizes output_dir files_var)
    set(files "")
    foreach(size IN LISTS DCT_ICON_SIZES)
        set(png ${output_dir}/${size}x${size}/io.github.dct_teacher.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}/${size}x${size}
            COMMAND ${DCT_RSVG_CONVERT} -w ${size} -h ${size} -f png -o ${png} ${DCT_ICON_SVG}
            DEPENDS ${DCT_ICON_SVG}
            VERBATIM)
        list(APPEND files ${png})
    endforeach()
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()
