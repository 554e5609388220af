# Run as a script (cmake -DSOURCE_DIR=<repo>/src -P): the include check of Layers.cmake on the
# files as they are now, for CTest; configure sees them only as they were when it ran.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
velmora_check_includes(${SOURCE_DIR})
