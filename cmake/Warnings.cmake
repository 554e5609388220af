# Warnings are errors on our own code only; third-party headers come in as system headers.
# GCC's maybe-uninitialized guesses wrong at -O3 about strings inside temporaries of the
# standard library, so it stays a warning there.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
  endif()
  if(EMSCRIPTEN)
    # Its libc++ 13 has coroutines only in std::experimental, which clang 14 calls deprecated.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()
