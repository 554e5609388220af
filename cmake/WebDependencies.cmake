# The browser build's libraries, compiled with Emscripten by scripts/web into the folder
# VELMORA_WEB_DEPS, under the target names the desktop build finds. OpenAL is Emscripten's own.
set(VELMORA_WEB_DEPS "" CACHE PATH "Folder of the browser build's libraries (scripts/web)")
if(NOT EXISTS "${VELMORA_WEB_DEPS}/complete")
  message(FATAL_ERROR "No browser libraries in \"${VELMORA_WEB_DEPS}\": build with scripts/web")
endif()

# velmora_web_library(TARGET LIBRARY... [INCLUDE folder]): archives of lib/ as one target.
function(velmora_web_library target)
  cmake_parse_arguments(ARG "" "INCLUDE" "" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_UNPARSED_ARGUMENTS PREPEND ${VELMORA_WEB_DEPS}/lib/lib)
  list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND .a)
  target_link_libraries(${target} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${target} SYSTEM INTERFACE ${VELMORA_WEB_DEPS}/include/${ARG_INCLUDE})
endfunction()

velmora_web_library(SQLite::SQLite3 sqlite3)
velmora_web_library(box2d::box2d box2d)
velmora_web_library(PNG::PNG png16 z)
velmora_web_library(PkgConfig::SDL2 SDL2 INCLUDE SDL2)
velmora_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype INCLUDE SDL2)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL) # the game runs on one thread here
