# The constants the page's script shares with the game's C++ code, written
# into it from their headers when the site is built, so that each has one
# home: the script's "/* @PAGE_CONSTANTS@ */" becomes "NAME: VALUE," for each.
#   include(page_constants.cmake)
#   page_constants(script_variable)

# Each header, below src/, with the constants the page reads from it.
set(page_constant_headers
  "game/console/keys.hpp" "kBackspace kEnter kEscape kLeftArrow"
  "game/console/console.hpp" "kLineLimit"
  "game/console/screen.hpp" "kScreenRows kScreenColumns"
  "frontends/web/page_contract.hpp" "kNoKey kNewGame kStored kMissing kFull kRefused kReadLimit")
get_filename_component(page_constant_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

# The header files, for a build rule's dependencies.
set(page_constant_files "")
foreach(entry IN LISTS page_constant_headers)
  if(entry MATCHES "\\.hpp$")
    list(APPEND page_constant_files "${page_constant_root}/${entry}")
  endif()
endforeach()

function(page_constants target)
  set(placeholder "/* @PAGE_CONSTANTS@ */")
  string(FIND "${${target}}" "${placeholder}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the page's script has no ${placeholder} for its constants")
  endif()
  set(written "")
  set(headers ${page_constant_headers})
  while(headers)
    list(POP_FRONT headers header names)
    file(READ "${page_constant_root}/${header}" text)
    string(REPLACE " " ";" names "${names}")
    foreach(name IN LISTS names)
      if(NOT text MATCHES "constexpr [a-z:_]+ ${name} = (-?(0x[0-9a-fA-F]+|[0-9]+)( \\* [0-9]+)?);")
        message(FATAL_ERROR "${header} has no whole-number constant ${name} for the page")
      endif()
      string(APPEND written "${name}: ${CMAKE_MATCH_1}, ")
    endforeach()
  endwhile()
  string(REPLACE "${placeholder}" "${written}" replaced "${${target}}")
  set(${target} "${replaced}" PARENT_SCOPE)
endfunction()
