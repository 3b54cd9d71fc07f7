# Fills the site folder beside the built game: the page, its manifest and icons, and the
# service worker, which caches every file of this build under a name made of their hashes,
# so that an old page never meets a new game.
#   cmake -DSITE=... -DPAGE=... -DICONS=... -P stamp_site.cmake
file(GLOB page_files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM page_files sw.js)
foreach(name ${page_files})
  file(COPY ${PAGE}/${name} DESTINATION ${SITE})
endforeach()
file(COPY ${ICONS}/ DESTINATION ${SITE}/icons)

file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
# The precompressed copies are other forms of these files, never asked for by name.
list(FILTER site_files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT site_files)
set(hashes "")
set(FILES "'./'")
foreach(name ${site_files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND FILES ", '${name}'")
endforeach()
string(SHA256 BUILD "${hashes}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
