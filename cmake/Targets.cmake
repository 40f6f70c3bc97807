# The three kinds of target in this project. Each takes its sources from folders, so a new file needs no edit here.

function(solvane_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  list(TRANSFORM ARGN APPEND "/*.h" OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns} ${headers})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# solvane_library(NAME FOLDERS ... [USES layers...] [LINKS system libraries...] [HOT])
# The build fails when a source includes a folder that is neither its own nor one of a layer that it uses.
# HOT code is optimised in every preset, because tests search with it.
function(solvane_library name)
  cmake_parse_arguments(ARG "HOT" "" "FOLDERS;USES;LINKS" ${ARGN})
  solvane_sources(sources ${ARG_FOLDERS})

  set(visible ${ARG_FOLDERS})
  foreach(layer IN LISTS ARG_USES)
    get_target_property(folders ${layer} SOLVANE_VISIBLE_FOLDERS)
    list(APPEND visible ${folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${ARG_FOLDERS}" "-DVISIBLE=${visible}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${sources}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} STATIC ${sources} ${stamp})
  set_target_properties(${name} PROPERTIES SOLVANE_VISIBLE_FOLDERS "${visible}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LINKS})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE -O2)
  endif()
endfunction()

# solvane_tests(FOLDER [TIMEOUT SECONDS] libraries...) builds FOLDER_tests from tests/FOLDER. TIMEOUT gives its tests
# longer than ctest's default.
function(solvane_tests folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
  solvane_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE GTest::gmock GTest::gtest_main ${ARG_UNPARSED_ARGUMENTS})
  set(properties)
  if(ARG_TIMEOUT)
    set(properties PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       ${properties})
endfunction()

# solvane_bench(FOLDER libraries...) builds FOLDER_bench from bench/FOLDER, as part of the target "benchmarks".
function(solvane_bench folder)
  solvane_sources(sources ${folder})
  add_executable(${folder}_bench EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${folder}_bench PRIVATE benchmark::benchmark_main ${ARGN})
  add_dependencies(benchmarks ${folder}_bench)
endfunction()
