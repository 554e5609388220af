# One static library per game folder, velmora_<folder>; its sources are the folder's .cpp
# files and it links only libraries of folders below it (Layers.cmake).
# Game code includes by path from src/ ("state/keys.h", "platform/core/scene.h").
function(velmora_game_library name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  velmora_check_links(${folder} ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  velmora_warnings(${name})
endfunction()
