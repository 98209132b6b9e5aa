# Reads fuzz/targets.txt, the one list of the fuzz targets, into
# VANTARIS_FUZZ_TARGETS (the names) and VANTARIS_FUZZ_FUNCTIONS (their
# functions, in the same order), and writes the replay tool's table of them
# into the build folder as fuzz_targets.inc. VANTARIS_FUZZ_SOURCES is the one
# list of the targets' code, which both the libFuzzer programs and the replay
# tool build (the state's soundness is the check the unit tests make).
set(VANTARIS_FUZZ_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/targets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/support/sound_state.cpp)
set(fuzz_list ${CMAKE_CURRENT_LIST_DIR}/targets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fuzz_list})
file(STRINGS ${fuzz_list} fuzz_rows REGEX "^[a-z]")
set(VANTARIS_FUZZ_TARGETS)
set(VANTARIS_FUZZ_FUNCTIONS)
set(fuzz_table "// Written by fuzz/targets.cmake from fuzz/targets.txt.\n")
foreach(row ${fuzz_rows})
  if(NOT row MATCHES "^([a-z_]+) +([A-Za-z]+)$")
    message(FATAL_ERROR "fuzz/targets.txt: '${row}' is not a name and a function")
  endif()
  list(APPEND VANTARIS_FUZZ_TARGETS ${CMAKE_MATCH_1})
  list(APPEND VANTARIS_FUZZ_FUNCTIONS ${CMAKE_MATCH_2})
  string(APPEND fuzz_table "{\"${CMAKE_MATCH_1}\", vantaris::fuzz::${CMAKE_MATCH_2}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.inc CONTENT "${fuzz_table}")
