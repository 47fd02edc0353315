# The Debian libraries that Orvalis is built on, and the precompiled headers.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer vorbisfile)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pixman-1)
pkg_check_modules(Device REQUIRED IMPORTED_TARGET
                  libcurl libzip openssl libsodium libsecret-1 libnotify opencc sqlite3)

# Every target that shares a precompiled header must be compiled with the same flags, so all get the same ones.
include_directories(SYSTEM ${Sdl_INCLUDE_DIRS} ${Pango_INCLUDE_DIRS} ${Device_INCLUDE_DIRS})
include_directories("${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
link_libraries(fmt Threads::Threads)

set(ORVALIS_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  list(TRANSFORM ORVALIS_COMMON_HEADERS REPLACE "<nlohmann/json.hpp>" "${CMAKE_CURRENT_LIST_DIR}/lean_json.h")
endif()

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common_headers OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
target_precompile_headers(common_headers PRIVATE ${ORVALIS_COMMON_HEADERS})
add_library(test_headers OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
target_precompile_headers(test_headers PRIVATE ${ORVALIS_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# Tests take far longer to optimise than to run. Whatever links to the test support gets these flags too.
set(ORVALIS_TEST_FLAGS "" CACHE STRING "Compiler flags for the tests' own code")
target_compile_options(test_headers PRIVATE ${ORVALIS_TEST_FLAGS})

# orvalis_library(NAME SOURCES file... [LINK library...])
function(orvalis_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} "${CMAKE_BINARY_DIR}/empty.cpp")
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# orvalis_program(NAME SOURCES file... [LINK library...] [HEADERS precompiled-header-target])
function(orvalis_program name)
  cmake_parse_arguments(ARG "" "HEADERS" "SOURCES;LINK" ${ARGN})
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS common_headers)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
  add_dependencies(${name} assets)
endfunction()
