# Every dependency comes from a Debian package that scripts/packages.txt lists.
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
if(VELMORA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VELMORA_BENCH)
  find_package(benchmark REQUIRED)
endif()
