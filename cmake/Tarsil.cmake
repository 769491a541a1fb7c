# Helpers that keep every folder's CMakeLists short.
#
# tarsil_library(NAME DIR <dir> [LIBS ...])
#   One shared library from every .cpp/.h under <dir> (subfolders included).
#   Shared, so that the registrations done by each unit's static
#   initialisation always run, as the units' initialisation sections did.
# tarsil_tests(DIR <dir> [LIBS ...])
#   One GoogleTest program for the whole folder: every <dir>/*_test.cpp and
#   <dir>/support/*.cpp, named after the folder (stations/kvz/tests makes
#   stations_kvz_tests), so a new test file joins it with no CMake change.
#   One program per folder, not per file, spares compiling the support files
#   and linking again for every test file; CTest still runs each test in a
#   process of its own. Test programs run with QT_QPA_PLATFORM=offscreen and
#   see the source and build folders as TARSIL_SOURCE_DIR / TARSIL_BINARY_DIR.
#
# With TARSIL_UNITY (the default) both compile their units in batches, so the
# Qt and test headers are parsed once per batch instead of once per unit;
# the units of cmake/UnityAlone.cmake still compile on their own.

include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

function(tarsil_unity_alone srcs)
  foreach(src ${srcs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST TARSIL_UNITY_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(tarsil_library name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} SHARED ${srcs})
  tarsil_unity_alone("${srcs}")
  target_include_directories(${name} PUBLIC ${ARG_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

function(tarsil_tests)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${ARG_DIR}/support/*.cpp ${ARG_DIR}/support/*.h)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${ARG_DIR})
  string(REPLACE "/" "_" exe ${rel})
  add_executable(${exe} ${tests} ${support})
  tarsil_unity_alone("${tests};${support}")
  target_include_directories(${exe} PRIVATE ${ARG_DIR} ${ARG_DIR}/support)
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} tarsil_test_main)
  target_compile_definitions(${exe} PRIVATE
    TARSIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TARSIL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # A test file keeps its fixture in its anonymous namespace and TEST_F
  # derives the test from it outside. Compiled in a batch, the file is
  # included into the batch's source and GCC takes it for a header whose
  # class would differ in every unit including it; the batch is one unit.
  if(TARSIL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${exe} PRIVATE -Wno-subobject-linkage)
  endif()
  gtest_discover_tests(${exe}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarsil_fuzzer(NAME SOURCE <file> [LIBS ...]): a libFuzzer target (TARSIL_FUZZ only).
function(tarsil_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
