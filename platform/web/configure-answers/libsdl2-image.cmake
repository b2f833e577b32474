# answers for libsdl2-image-2.6.3+dfsg-1 with emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()
# Written by scripts/web from a configure that ran every check; a new source or emscripten writes it anew.
