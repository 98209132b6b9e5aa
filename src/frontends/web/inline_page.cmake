# Writes the site's index.html: the page with its style sheet, its script,
# its help (the how-to-play text, then the page's own) and the game's module
# (vantaris.js, the WebAssembly inside it) written into it. One file loads
# fastest, and works from the disk, where a browser fetches no separate .wasm
# file. Then the service worker, its cache named after the version and the
# page written.
#   cmake -DSOURCE=web -DHOW_TO_PLAY=doc/how-to-play.md -DMODULE=vantaris.js -DVERSION=1.0.0 -DSITE=site \
#         -P inline_page.cmake
file(READ ${SOURCE}/index.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/page.js script)
# The map's script goes first, in the same script element.
file(READ ${SOURCE}/map.js map_script)
set(script "${map_script}\n${script}")
file(READ ${SOURCE}/help.html help)

# The how-to-play text in HTML, made by the converter beside its one source.
get_filename_component(doc ${HOW_TO_PLAY} DIRECTORY)
include(${doc}/how_to_play.cmake)
vantaris_how_to_play(html web how_to_play)
set(help "${how_to_play}${help}")
file(READ ${MODULE} module)
foreach(part script module)
  string(FIND "${${part}}" "</script" end)
  if(NOT end EQUAL -1)
    message(FATAL_ERROR "${part} holds \"</script\" and cannot be written into the page")
  endif()
endforeach()
string(REPLACE "@VANTARIS_VERSION@" "${VERSION}" script "${script}")
string(REPLACE "@VANTARIS_VERSION@" "${VERSION}" help "${help}")
include(${SOURCE}/page_constants.cmake)
page_constants(script)

# The module's WebAssembly is base64 inside it; where the browser has
# Uint8Array.fromBase64 it decodes it in one native call, faster than the
# module's own decoder, which stays for the other browsers.
set(decoder "function intArrayFromBase64(s){")
string(FIND "${module}" "${decoder}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the module has no ${decoder}: the faster base64 decoding cannot be put in")
endif()
string(REPLACE "${decoder}" "${decoder}if(Uint8Array.fromBase64)return Uint8Array.fromBase64(s);" module "${module}")
# The base64 itself goes into a data block of its own, which the script reads
# as the element's text: as a string in the script, it cost the browser's
# compiling of the script more than the game's whole start does.
set(bytes_id "module-bytes")
set(binary_start "wasmBinaryFile=\"data:application/octet-stream;base64,")
string(FIND "${module}" "${binary_start}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the module has no ${binary_start}: its WebAssembly cannot be taken out of the script")
endif()
string(LENGTH "${binary_start}" length)
math(EXPR bytes_at "${at} + ${length}")
string(SUBSTRING "${module}" ${bytes_at} -1 rest)
string(FIND "${rest}" "\"" bytes_length)
string(SUBSTRING "${rest}" 0 ${bytes_length} module_bytes)
math(EXPR rest_at "${bytes_length} + 1")
string(SUBSTRING "${rest}" ${rest_at} -1 rest)
string(SUBSTRING "${module}" 0 ${at} module)
set(module "${module}wasmBinaryFile=dataURIPrefix+document.getElementById(\"${bytes_id}\").textContent${rest}")
string(REPLACE "<!-- help -->" "${help}" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>" page "${page}")
# The page's script and the module in one classic script, so that no frame
# is laid out between them before the first prompt; keys typed before it runs
# wait in the autofocused textbox. About a third of the script's functions
# run before that prompt; the script opens with the comment that has
# Chromium's V8 compile all of them with the script itself, rather than each
# of those parsed a second time at its first call. Other engines take it as a
# comment.
set(compile_all "//# allFunctionsCalledOnLoad")
string(REPLACE "<script src=\"page.js\"></script>\n" "" page "${page}")
string(REPLACE "<script src=\"vantaris.js\"></script>"
       "<script type=\"application/octet-stream\" id=\"${bytes_id}\">${module_bytes}</script>\n<script>\n${compile_all}\n${script}\n${module}\n</script>"
       page "${page}")
file(WRITE ${SITE}/index.html "${page}")

string(SHA256 digest "${page}")
string(SUBSTRING ${digest} 0 12 digest)
file(READ ${SOURCE}/sw.js worker)
string(REPLACE "@CACHE_VERSION@" "${VERSION}-${digest}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
