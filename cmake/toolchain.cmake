# Compiler settings, and the helpers that every CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs go to bin/ under this folder and find their pictures, sounds and tables in assets/ beside it.
set(ORVALIS_OUTPUT_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "Where bin/ and assets/ are written")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${ORVALIS_OUTPUT_DIR}/bin")

# Designated initialisers leave fields out on purpose, and GCC 12 reports overlaps inside std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_link_options(-fuse-ld=mold)
set(CMAKE_CXX_COMPILER_LAUNCHER
    env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ccache)
add_compile_options(-fpch-preprocess)

# Sets `result` to every .cpp file below the given folders.
function(orvalis_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()
