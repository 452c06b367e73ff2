# Precompiled headers: the standard library and JSON headers nearly every file includes (through the
# field codecs), parsed once per build instead of once per compiled batch. Every module library and
# executable reuses one of two headers built here: GoogleTest is added for the test executables.
#
# GCC takes a precompiled header only where the predefined macros match, and SDL's flags define
# _REENTRANT (a no-op synonym in glibc), so every file is compiled with it.
add_compile_definitions(_REENTRANT)
# A header GCC turns down is compiled from source again, silently: say so.
add_compile_options(-Winvalid-pch)

# ccache turns down files compiled with a precompiled header unless told to accept its defines and time
# macros (nothing here uses __DATE__ or __TIME__).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(laneway_common_headers
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)

function(laneway_header_target name)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(WRITE ${source} "")
  add_library(${name} OBJECT ${source})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
endfunction()

laneway_header_target(laneway_headers ${laneway_common_headers})
laneway_header_target(laneway_test_headers ${laneway_common_headers} <gtest/gtest.h>)
target_link_libraries(laneway_test_headers PRIVATE GTest::gtest)
target_compile_options(laneway_test_headers PRIVATE ${LANEWAY_TEST_OPTIMIZATION})

# laneway_use_precompiled_headers(TARGET [TEST]): compile TARGET with the shared precompiled header.
function(laneway_use_precompiled_headers target)
  if(ARGN STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM laneway_test_headers)
  else()
    target_precompile_headers(${target} REUSE_FROM laneway_headers)
  endif()
endfunction()
