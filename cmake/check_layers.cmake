# cmake -DSOURCE_DIR=<src> -P check_layers.cmake: the include check of Layers.cmake on the
# files as they are now, for CTest (configure only sees them as they were at configure).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
velmora_check_includes(${SOURCE_DIR})
