# Writes the site's index.html: the page with its style sheet, its script,
# the help and the game's module (vantaris.js, the WebAssembly inside it)
# written into it. One file loads fastest, and works from the disk, where a
# browser fetches no separate .wasm file. Then the service worker, its cache
# named after the version and the page written.
#   cmake -DSOURCE=web -DMODULE=vantaris.js -DVERSION=1.0.0 -DSITE=site -P inline_page.cmake
file(READ ${SOURCE}/index.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/page.js script)
file(READ ${SOURCE}/help.html help)
file(READ ${MODULE} module)
foreach(part script module)
  string(FIND "${${part}}" "</script" end)
  if(NOT end EQUAL -1)
    message(FATAL_ERROR "${part} holds \"</script\" and cannot be written into the page")
  endif()
endforeach()
string(REPLACE "@VANTARIS_VERSION@" "${VERSION}" script "${script}")
string(REPLACE "<!-- help -->" "${help}" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>" page "${page}")
string(REPLACE "<script src=\"page.js\"></script>" "<script>\n${script}</script>" page "${page}")
string(REPLACE "<script src=\"vantaris.js\"></script>" "<script>\n${module}\n</script>" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

string(SHA256 digest "${page}")
string(SUBSTRING ${digest} 0 12 digest)
file(READ ${SOURCE}/sw.js worker)
string(REPLACE "@CACHE_VERSION@" "${VERSION}-${digest}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
