# Precompiled headers: the standard library and JSON headers nearly every file includes (through the
# field codecs), parsed once per build instead of once per compiled batch. Every module library and
# executable reuses one of two headers built here: GoogleTest is added for the test executables.
#
# Builds through ccache go without: a file compiled with a precompiled header is cached for its own
# build folder only, so worktrees would stop sharing the cache.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(precompile_default OFF)
else()
  set(precompile_default ON)
endif()
option(LANEWAY_PRECOMPILED_HEADERS "Compile with shared precompiled headers" ${precompile_default})

if(LANEWAY_PRECOMPILED_HEADERS)
  # GCC takes a precompiled header only where the predefined macros match, and SDL's flags define
  # _REENTRANT (a no-op synonym in glibc), so every file is compiled with it.
  add_compile_definitions(_REENTRANT)
  # A header GCC turns down is compiled from source again, silently: say so.
  add_compile_options(-Winvalid-pch)

  set(common_headers
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
  foreach(name laneway_headers laneway_test_headers)
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(WRITE ${source} "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
  endforeach()
  target_precompile_headers(laneway_headers PRIVATE ${common_headers})
  target_precompile_headers(laneway_test_headers PRIVATE ${common_headers} <gtest/gtest.h>)
  target_link_libraries(laneway_test_headers PRIVATE GTest::gtest)
  target_compile_options(laneway_test_headers PRIVATE ${LANEWAY_TEST_OPTIMIZATION})
endif()

# laneway_use_precompiled_headers(TARGET [TEST]): compile TARGET with the shared precompiled header.
function(laneway_use_precompiled_headers target)
  if(NOT LANEWAY_PRECOMPILED_HEADERS)
    return()
  elseif(ARGN STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM laneway_test_headers)
  else()
    target_precompile_headers(${target} REUSE_FROM laneway_headers)
  endif()
endfunction()
