# Run as a script (cmake -DSOURCE_DIR=<repo>/src -P): fails when a component of
# platform/render or platform/ui reaches SDL or the SDL backend in sdl/, directly or through
# the engine headers it includes. Games build on the components; only the backend knows SDL.

cmake_minimum_required(VERSION 3.25)

file(GLOB components ${SOURCE_DIR}/platform/render/*.h ${SOURCE_DIR}/platform/render/*.cpp
     ${SOURCE_DIR}/platform/ui/*.h ${SOURCE_DIR}/platform/ui/*.cpp)

set(faults "")
foreach(component ${components})
  set(pending ${component})
  set(seen "")
  while(pending)
    list(POP_FRONT pending file)
    list(APPEND seen ${file})
    file(STRINGS ${file} includes REGEX "^#include [<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include [<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
      if(header MATCHES "^SDL" OR header MATCHES "/sdl/")
        file(RELATIVE_PATH name ${SOURCE_DIR} ${component})
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        list(APPEND faults "${name}: ${where} includes ${header}")
      elseif(header MATCHES "^platform/" AND EXISTS ${SOURCE_DIR}/${header})
        if(NOT ${SOURCE_DIR}/${header} IN_LIST seen)
          list(APPEND pending ${SOURCE_DIR}/${header})
        endif()
      endif()
    endforeach()
  endwhile()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Components reach the SDL backend:\n  ${report}")
endif()
