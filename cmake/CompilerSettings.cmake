# Every printed digit depends on each floating-point operation being rounded
# exactly as written, so no contraction into fused multiply-adds and never
# fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(DCT_SANITIZE)
    # GCC leaves out-of-range double-to-int conversions out of "undefined";
    # they are exactly what extreme samples on a tall plot would produce.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Most of the program is windows, texts and files: compiled for size, it is
# a third smaller than at CMake's -O3, and every start maps that much less of
# it. The arithmetic over whole pictures and signals asks for speed instead
# (dct_compiled_for_speed). Neither level changes a result: no option here
# lets the compiler reorder or fuse floating-point operations.
add_compile_options("$<$<CONFIG:Release>:-Os>")
function(dct_compiled_for_speed target)
    target_compile_options(${target} PRIVATE "$<$<CONFIG:Release>:-O3>")
endfunction()

# Our own targets are strict; Qt's and GoogleTest's headers come in as system
# headers and are not held to these warnings.
function(dct_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        -Wsign-conversion -Wdouble-promotion -Wold-style-cast -Werror)
endfunction()

# Debian's full hardening: stack protector, fortified libc calls where the
# optimiser can check them, a position-independent executable, and
# relocations resolved at start-up and then made read-only.
add_compile_options(-fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_link_options(-Wl,-z,relro -Wl,-z,now)
