# Each edition's how-to-play text holds its own paragraphs and none of
# another edition's; the README's form holds every one, headed by its
# editions' names.
#   cmake -DSOURCE_DIR=ROOT -P how_to_play_editions.cmake
include(${SOURCE_DIR}/doc/how_to_play.cmake)

# edition: the words its own paragraphs say | the words only others say
set(posix_has "tmux and screen" "VANTADAT in the current folder")
set(posix_lacks "Ctrl-Break" "this browser")
set(windows_has "Ctrl-Break" "VANTADAT in the current folder")
set(windows_lacks "tmux and screen" "this browser")
set(web_has "this browser" "Up and Down arrows")
set(web_lacks "current folder" "Ctrl-C ends" "Ctrl-Break")

set(failures "")
foreach(edition posix windows web)
  foreach(format text roff html)
    vantaris_how_to_play(${format} ${edition} text)
    # The words as the text form writes them, blanks and all.
    string(REGEX REPLACE "[ \n]+" " " flat "${text}")
    string(REGEX REPLACE "\\\\f[BR]|</?kbd>|\\\\" "" flat "${flat}")
    foreach(words IN LISTS ${edition}_has)
      string(FIND "${flat}" "${words}" at)
      if(at EQUAL -1)
        list(APPEND failures "${edition} ${format}: lacks '${words}'")
      endif()
    endforeach()
    foreach(words IN LISTS ${edition}_lacks)
      string(FIND "${flat}" "${words}" at)
      if(NOT at EQUAL -1)
        list(APPEND failures "${edition} ${format}: holds '${words}'")
      endif()
    endforeach()
    string(FIND "${text}" "<!--" at)
    if(NOT at EQUAL -1)
      list(APPEND failures "${edition} ${format}: holds an edition mark")
    endif()
  endforeach()
endforeach()

vantaris_how_to_play(markdown all text)
foreach(label "*Linux:*" "*Windows:*" "*Browser:*" "*Linux and Windows:*")
  string(FIND "${text}" "${label}" at)
  if(at EQUAL -1)
    list(APPEND failures "markdown: no paragraph headed ${label}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "the editions' how-to-play texts:\n  ${failures}")
endif()
