# Run as a script after the browser build links (cmake -DPAGE= -DOUT= -DNAME= -P): copies the
# page's files beside the game and writes into index.html the size of each file the game
# loads, for the page's progress bar.

cmake_minimum_required(VERSION 3.25)

file(GLOB files ${PAGE}/*)
list(REMOVE_ITEM files ${PAGE}/index.html)
file(COPY ${files} DESTINATION ${OUT})

set(sizes "")
foreach(kind js wasm data)
  file(SIZE ${OUT}/${NAME}.${kind} size)
  list(APPEND sizes "\"${kind}\": ${size}")
endforeach()
list(JOIN sizes ", " sizes)
set(GAME_FILES "{${sizes}}")
configure_file(${PAGE}/index.html ${OUT}/index.html @ONLY)
