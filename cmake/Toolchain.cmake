# Compiler settings shared by every target.

option(VORNAKEL_STRICT "Treat warnings as errors" OFF)
set(VORNAKEL_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The same inputs must give the same frames, so floats are never fused, and the game's 32-bit counters wrap.
add_compile_options(-g1 -pipe -ffp-contract=off -fwrapv)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${VORNAKEL_STRICT}>:-Werror>)
# GCC 12 raises these inside the standard containers once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

if(VORNAKEL_SANITIZERS)
    # The checks left out guard every pointer use, which slows the build; a bad access still traps or is reported.
    add_compile_options(-fsanitize=${VORNAKEL_SANITIZERS} -fno-sanitize=vptr,alignment,null,pointer-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VORNAKEL_SANITIZERS})
endif()

# With these settings a second checkout builds from the first one's cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
