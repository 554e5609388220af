# The browser build of the game: the executable as <name>.js and <name>.wasm, the fonts in
# <name>.data at the paths the game opens, and the page's own files from `page`, all in
# <build>/page, whose index.html is the page.
set(VELMORA_WEB_FONT_PATH /usr/share/fonts/truetype/dejavu)
set(VELMORA_WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)

function(velmora_web_page target page)
  set(out ${CMAKE_BINARY_DIR}/page)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${out})
  set(fonts "")
  foreach(font ${VELMORA_WEB_FONTS})
    list(APPEND fonts
         "SHELL:--preload-file ${VELMORA_WEB_DEPS}/fonts/${font}@${VELMORA_WEB_FONT_PATH}/${font}")
  endforeach()
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
                      -sEXPORTED_RUNTIME_METHODS=FS ${fonts})
  # Again whenever the game or a file of the page changes.
  file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
  add_custom_command(
    OUTPUT ${out}/index.html
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DOUT=${out} -DNAME=${target} -P
            ${CMAKE_SOURCE_DIR}/cmake/WebPageFiles.cmake
    DEPENDS ${target} ${page_files} ${CMAKE_SOURCE_DIR}/cmake/WebPageFiles.cmake
    VERBATIM)
  add_custom_target(${target}-page ALL DEPENDS ${out}/index.html)
endfunction()
