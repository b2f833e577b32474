# The game's font cut down to the characters its texts use (tools/web/font_subset.py): the page
# loads this instead of the whole CJK font, and a test checks every shown text against it. It is
# made again whenever content or code changes.

find_file(GAME_FONT_FILE wqy-microhei.ttc
          PATHS /usr/share/fonts/truetype/wqy /usr/share/fonts/wqy-microhei /usr/local/share/fonts
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's fontTools belongs to Debian's Python, which another python3 earlier on PATH lacks.
find_program(GAME_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT GAME_FONT_PYTHON)
    find_program(GAME_FONT_PYTHON NAMES python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endif()
execute_process(COMMAND ${GAME_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE font_tools_missing
                OUTPUT_QUIET ERROR_QUIET)
if(font_tools_missing)
    message(FATAL_ERROR "${GAME_FONT_PYTHON} has no fontTools: install Debian's python3-fonttools (scripts/setup does)")
endif()

set(GAME_FONT_SUBSET ${CMAKE_BINARY_DIR}/font/breathroad-font.ttf)
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp
     ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
     ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.h)
add_custom_command(
    OUTPUT ${GAME_FONT_SUBSET}
    COMMAND ${GAME_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/font_subset.py ${GAME_FONT_FILE} ${GAME_FONT_SUBSET}
            --content ${CMAKE_SOURCE_DIR}/content
            --code ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/platform
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/font_subset.py ${GAME_FONT_FILE} ${font_text_sources}
    COMMENT "Cutting the font down to the game's characters"
    VERBATIM)
add_custom_target(font_subset ALL DEPENDS ${GAME_FONT_SUBSET})
