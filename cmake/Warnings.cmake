# Warnings are errors on our own code only; third-party headers come in as system headers.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(EMSCRIPTEN)
    # Its libc++ 13 has coroutines only in std::experimental, which clang 14 calls deprecated.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()
