# answers for freetype-2.12.1+dfsg-5+deb12u4 with emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()
# Written by scripts/web from a configure that ran every check; a new source or emscripten writes it anew.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
