# Helpers that keep each module's CMakeLists short and alike.
#
# Components register themselves with the type registry from static initialisers, so every module
# library is linked whole into executables: otherwise the linker would drop unreferenced registrations.

set_property(GLOBAL PROPERTY LANEWAY_MODULES "")

# laneway_module(NAME DEPENDS dep... [LIBS lib...]): a static library of every .cpp in the folder.
function(laneway_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  laneway_use_precompiled_headers(${name})
  set_property(GLOBAL APPEND PROPERTY LANEWAY_MODULES ${name})
endfunction()

# laneway_link_whole(TARGET module...): link the modules whole, together with every module they need.
function(laneway_link_whole target)
  set(all ${ARGN})
  set(index 0)
  list(LENGTH all count)
  while(index LESS count)
    list(GET all ${index} module)
    get_target_property(deps ${module} LINK_LIBRARIES)
    get_property(modules GLOBAL PROPERTY LANEWAY_MODULES)
    foreach(dep ${deps})
      if(dep IN_LIST modules AND NOT dep IN_LIST all)
        list(APPEND all ${dep})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
    list(LENGTH all count)
  endwhile()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${all} -Wl,--no-whole-archive ${all})
endfunction()

# laneway_test(NAME SOURCES... MODULES module...): one GoogleTest executable registered with CTest.
function(laneway_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;MODULES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  laneway_link_whole(${name} ${ARG_MODULES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
  laneway_use_precompiled_headers(${name} TEST)
  target_compile_options(${name} PRIVATE ${LANEWAY_TEST_OPTIMIZATION})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LANEWAY_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# laneway_bench(NAME SOURCES... MODULES module...): a Google Benchmark executable (never run by CTest).
function(laneway_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;MODULES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  laneway_link_whole(${name} ${ARG_MODULES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
  laneway_use_precompiled_headers(${name})
endfunction()

# Files are compiled in batches (unity builds, set in the top-level CMakeLists) to cut the build time.
# laneway_own_unit(file...): files of this folder whose file-local names repeat another file's, compiled
# on their own.
function(laneway_own_unit)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
