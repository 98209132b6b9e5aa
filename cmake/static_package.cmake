# The static build's tarball, for any x86-64 Linux: the installed tree with a
# README, and the licences of what the program holds linked in, taken from
# the Debian packages it was linked from.
install(FILES doc/static/README DESTINATION .)
set(vantaris_licences
  glibc /usr/share/doc/libc6/copyright
  libstdc++ /usr/share/doc/libstdc++6/copyright
  ncurses /usr/share/doc/libncurses6/copyright)
while(vantaris_licences)
  list(POP_FRONT vantaris_licences name file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The licence of ${name} is not at ${file}; the static build's tarball needs it.")
  endif()
  install(FILES ${file} DESTINATION licences RENAME ${name})
endwhile()
set(CPACK_GENERATOR TGZ)
set(CPACK_SYSTEM_NAME linux-x86_64)
set(CPACK_STRIP_FILES ON)
include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)
