set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -pthread)
add_link_options(-pthread)

# A designated initialiser that leaves fields at their defaults is what we mean. The other four misfire inside GCC 12's
# own string and optional once it inlines them.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread -Wno-stringop-overflow)
endif()

# The rules must give the same figures on every machine.
add_compile_options(-ffp-contract=off)

if(ZERUR_SANITIZERS)
    add_compile_options(-fsanitize=${ZERUR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZERUR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, checkouts in different folders share their results, precompiled header and all.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
