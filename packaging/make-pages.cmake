# Writes the pages that ship with the game and its copyright file; run at build time with
# cmake -DSOURCE_DIR=... -DPAGES_DIR=... -DDOC_DIR=... -DHAMCAM_NAME=... -DHAMCAM_VERSION=...
#   -DHAMCAM_PROJECT_PAGE=... -DICON=... -DDOC_ROOT=/usr/share/doc -P make-pages.cmake
# The build date honours SOURCE_DATE_EPOCH, so a rebuild of the same sources can match.
cmake_minimum_required(VERSION 3.20)

file(MAKE_DIRECTORY "${PAGES_DIR}" "${DOC_DIR}")
string(TIMESTAMP HAMCAM_BUILD_DATE "%Y-%m-%d" UTC)

function(html_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE_DIR}/game-copyright.txt" game_text)
set(copyright "${game_text}\nThe game ships or runs on the parts below; each one's own licence text follows.\n")
html_escape("${game_text}" game_html)
set(list_html "")
set(body_html "")
file(STRINGS "${SOURCE_DIR}/licenses.tsv" rows ENCODING UTF-8)
set(index 0)
foreach(row IN LISTS rows)
  if(row MATCHES "^#" OR row STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 licence)
  list(GET fields 2 package)
  math(EXPR index "${index} + 1")
  set(source "${DOC_ROOT}/${package}/copyright")
  if(EXISTS "${source}")
    file(READ "${source}" text)
  else()
    message(WARNING "${source} is missing: the licence page names the licence of ${name} only")
    set(text "${name}: ${licence}\n")
  endif()
  string(APPEND copyright "\n==============================================================================\n"
                          "${name} (${licence}), from Debian's ${package}\n"
                          "==============================================================================\n\n"
                          "${text}")
  html_escape("${text}" text_html)
  html_escape("${name}" name_html)
  html_escape("${licence}" licence_html)
  string(APPEND list_html "<li><a href=\"#part${index}\">${name_html}</a> — ${licence_html}</li>\n")
  string(APPEND body_html "<h2 id=\"part${index}\">${name_html} <small>(${licence_html})</small></h2>\n<pre>${text_html}</pre>\n")
endforeach()

file(WRITE "${DOC_DIR}/copyright" "${copyright}")
file(WRITE "${PAGES_DIR}/licenses.html" "<!DOCTYPE html>
<html lang=\"ja\">
<head>
<meta charset=\"utf-8\">
<title>${HAMCAM_NAME} ライセンス</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em; color: #5a3214; background: #fff8eb; }
pre { white-space: pre-wrap; font-size: 0.85em; background: #fff; padding: 1em; border: 1px solid #e8d4b0; }
</style>
</head>
<body>
<h1>ライセンス</h1>
<pre>${game_html}</pre>
<p>このゲームは つぎの ソフトウェア と フォントを つかっています。</p>
<ul>
${list_html}</ul>
${body_html}<p><a href=\"about.html\">このゲームについて</a></p>
</body>
</html>
")
configure_file("${SOURCE_DIR}/about.html.in" "${PAGES_DIR}/about.html" @ONLY)
configure_file("${SOURCE_DIR}/apps-list.tsv.in" "${PAGES_DIR}/apps-list.tsv" @ONLY)
configure_file("${ICON}" "${PAGES_DIR}/icon_128.png" COPYONLY)
