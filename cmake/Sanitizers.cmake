if(VELMORA_SANITIZE)
  set(VELMORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                              -fno-sanitize-recover=undefined)
  add_compile_options(${VELMORA_SANITIZER_FLAGS})
  add_link_options(${VELMORA_SANITIZER_FLAGS})
endif()

# Fuzzing builds instrument everything for libFuzzer; only the fuzz targets link its main.
# Clang 14 cannot combine the fuzzer's coverage with UBSan on our coroutines, so fuzzing runs
# under ASan alone (the tests keep UBSan).
if(VELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
endif()
