# Writes the page's service worker (sw.js) from its template: the build's version, a hash of
# every file it keeps, and those files with their sizes, so the page can show the first
# download's progress in bytes; and version.txt, that version alone, which a returning page asks
# the network for to learn whether a new build is there.
# LATER names those of the files the page asks for only once the game runs (the second
# download): the worker fetches them then, not before the first start.
#   cmake -DPAGE_DIR=DIR -DFILES=a,b,... [-DLATER=c,...] -DTEMPLATE=sw.js -P offline.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" LATER "${LATER}")
set(later "")
foreach(file ${LATER})
  string(APPEND later "'${file}', ")
endforeach()
set(HAMCAM_PAGE_LATER "${later}")
set(hashes "")
set(list "")
foreach(file ${FILES})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  file(SIZE ${PAGE_DIR}/${file} size)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND list "  ['${file}', ${size}],\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 HAMCAM_PAGE_VERSION)
set(HAMCAM_PAGE_FILES "${list}")
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
file(WRITE ${PAGE_DIR}/version.txt "${HAMCAM_PAGE_VERSION}\n")
