# The toolchain file of the web preset: Emscripten's own, found beside the
# emcc on the PATH (Debian's /usr/bin/emcc links into /usr/share/emscripten;
# emsdk's emcc lies in its emscripten folder) or under EMSCRIPTEN_ROOT, so
# that the preset names no path of one machine.
if(DEFINED ENV{EMSCRIPTEN_ROOT})
  set(emscripten_root $ENV{EMSCRIPTEN_ROOT})
else()
  find_program(emcc_program emcc)
  if(NOT emcc_program)
    message(FATAL_ERROR "emcc is not on the PATH: install Emscripten (Debian: apt-get install -y emscripten) "
                        "or set EMSCRIPTEN_ROOT to its folder")
  endif()
  file(REAL_PATH ${emcc_program} emcc_file)
  get_filename_component(emscripten_root ${emcc_file} DIRECTORY)
endif()
set(emscripten_toolchain ${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscripten_toolchain})
  message(FATAL_ERROR "Emscripten's toolchain file is not at ${emscripten_toolchain}")
endif()
include(${emscripten_toolchain})
