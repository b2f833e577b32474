# The browser build (emscripten): SDL and its companions come from the prefix that scripts/web
# builds; the game links into breathroad.js + breathroad.wasm, and the content and the font are
# packed beside it as separate downloads, so a content change repacks without relinking.

find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG with its bundled stb_image here, yet its package file still asks for libpng.
if(NOT TARGET PNG::PNG)
    add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
add_library(sdl_libs INTERFACE)
target_link_libraries(sdl_libs INTERFACE SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static
                                         SDL2_image::SDL2_image-static SDL2::SDL2-static)

# The toolchain's C++ library keeps coroutines under std::experimental: a small header gives them
# their standard names (and the compiler's note that the old names are going away is expected).
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Warnings are the desktop compiler's to enforce; this older clang's own extra ones only show.
add_compile_options(-Wno-error)

# Exceptions stay on as on the desktop: the content loader reports bad JSON through them. The
# timed sequences hand over from one coroutine to the next with tail calls, which this compiler
# can only emit with WebAssembly's tail-call feature (Chrome 112, Firefox 121, Safari 18.2 on).
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
# SDL's browser audio calls helpers of emscripten's that are only kept when asked for (named in a
# file: their '$' names do not survive the build tool's quoting).
add_link_options(-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-helpers.json)

set(GAME_WEB_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page and its files go")
set(GAME_WEB_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)

# Links a program as a browser module that waits for the packs the page loads before it.
function(game_web_program target)
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${GAME_WEB_DIR})
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
        -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=FS,ccall -lidbfs.js
        "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/prerun.js"
        "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/drawscale.js")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/prerun.js
                                                              ${CMAKE_SOURCE_DIR}/platform/web/drawscale.js)
endfunction()

# One pack: FILE.data with its loader FILE.js, rebuilt when any of the files in it changes.
function(game_web_pack name)
    cmake_parse_arguments(PACK "" "" "FILES;MAP;EXCLUDE" ${ARGN})
    set(exclude)
    if(PACK_EXCLUDE)
        set(exclude --exclude ${PACK_EXCLUDE})
    endif()
    add_custom_command(
        OUTPUT ${GAME_WEB_DIR}/${name}.data ${GAME_WEB_DIR}/${name}.js
        COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_WEB_DIR}
        COMMAND python3 ${GAME_WEB_PACKAGER} ${GAME_WEB_DIR}/${name}.data --preload ${PACK_MAP} ${exclude}
                --js-output=${GAME_WEB_DIR}/${name}.js --no-node
        DEPENDS ${PACK_FILES}
        COMMENT "Packing ${name} for the browser"
        VERBATIM)
    add_custom_target(${name}_pack ALL DEPENDS ${GAME_WEB_DIR}/${name}.data ${GAME_WEB_DIR}/${name}.js)
endfunction()

# The music is most of the content's bytes and nothing needs it before the title shows: it comes
# in its own pack after the first frame, into a folder of its own (GAME_LATE_CONTENT_DIR), so the
# content folder (and its digest, which recordings carry) is the same whenever the music arrives.
file(GLOB_RECURSE game_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
file(GLOB_RECURSE game_music_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Audio/Music/*)
list(REMOVE_ITEM game_content_files ${game_music_files})
game_web_pack(content FILES ${game_content_files} MAP ${CMAKE_SOURCE_DIR}/content@/content
              EXCLUDE */content/Audio/Music */content/Audio/Music/*)
game_web_pack(music FILES ${game_music_files} MAP ${CMAKE_SOURCE_DIR}/content/Audio/Music@/late/Audio/Music)
# The font cut down to the game's characters (tools/web/FontSubset.cmake): a tenth of a megabyte
# instead of five.
game_web_pack(font FILES ${GAME_FONT_SUBSET} MAP ${GAME_FONT_SUBSET}@/fonts/breathroad-font.ttf)

# The page and what it loads, copied as they are; with the benchmarks, the page that runs them.
set(page_files index.html manifest.webmanifest)
if(GAME_BUILD_BENCH)
    list(APPEND page_files bench.html)
else()
    file(GLOB bench_page_files ${GAME_WEB_DIR}/bench.html ${GAME_WEB_DIR}/bench_*)
    if(bench_page_files)
        file(REMOVE ${bench_page_files})
    endif()
endif()
foreach(page_file ${page_files})
    configure_file(${CMAKE_SOURCE_DIR}/platform/web/${page_file} ${GAME_WEB_DIR}/${page_file} COPYONLY)
endforeach()
# The loading screen shows the game's own banner and first road while the files arrive.
foreach(art UI/banner.svg "Level/01 level one.svg")
    get_filename_component(art_name "${art}" NAME)
    string(REPLACE " " "-" art_name "${art_name}")
    configure_file("${CMAKE_SOURCE_DIR}/content/Sprites/${art}" ${GAME_WEB_DIR}/art/${art_name} COPYONLY)
endforeach()

# Last: the page script with the sizes and version of what it loads, the service worker with the
# files it keeps, the icons, and the precompressed copies (tools/web/finish_site.py).
find_program(GAME_WEB_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_custom_target(
    web_site ALL
    COMMAND ${GAME_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${GAME_WEB_DIR}
            --page ${CMAKE_SOURCE_DIR}/platform/web/page.js --worker ${CMAKE_SOURCE_DIR}/platform/web/sw.js
            "--icon-art=${CMAKE_SOURCE_DIR}/content/Sprites/Level/01 level one.svg"
    COMMENT "Finishing the page (versions, service worker, icons, compressed copies)"
    VERBATIM)
add_dependencies(web_site breathroad content_pack font_pack music_pack)
