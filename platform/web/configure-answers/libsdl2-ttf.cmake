# answers for libsdl2-ttf-2.20.1+dfsg-2 with emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()
# Written by scripts/web from a configure that ran every check; a new source or emscripten writes it anew.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
