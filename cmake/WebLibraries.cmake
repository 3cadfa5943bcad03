# The browser build's libraries, as the targets the native build finds with find_package:
# SDL2, SDL2_ttf (with FreeType), SDL2_image and SDL2_mixer built by scripts/web/libs.sh into
# MARUBEL_WEB_LIBS, and the JSON header. Each library is linked by the full path of its archive:
# emscripten's own "-lSDL2_mixer" or SDL2 config would switch to its download-at-build ports.
set(MARUBEL_WEB_LIBS "" CACHE PATH "Folder of the browser build's libraries (scripts/web/libs.sh)")
if(NOT EXISTS "${MARUBEL_WEB_LIBS}/lib/libSDL2.a")
    message(FATAL_ERROR "MARUBEL_WEB_LIBS must name the folder scripts/web/libs.sh prints")
endif()

function(marubel_web_library target archive)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${MARUBEL_WEB_LIBS}/lib/${archive}"
        INTERFACE_INCLUDE_DIRECTORIES "${MARUBEL_WEB_LIBS}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
marubel_web_library(SDL2::SDL2 libSDL2.a)
marubel_web_library(marubel_web_freetype libfreetype.a)
marubel_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a marubel_web_freetype SDL2::SDL2)
marubel_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
marubel_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)

# nlohmann's JSON is headers only; only its own folder is copied in, so no other header of the
# host system can reach the browser build.
find_path(MARUBEL_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${MARUBEL_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
    ${CMAKE_BINARY_DIR}/web-include)

# Every object is built with exceptions on (the game catches a scene that fails to load), without
# emscripten's old SDL headers, and with the few standard-library pieces its libc++ lacks.
add_compile_options(-fexceptions -sUSE_SDL=0
    "SHELL:-include ${CMAKE_SOURCE_DIR}/web/std_compat.h")
add_link_options(-fexceptions -sUSE_SDL=0)
# Optimised for size: the download is the browser build's start-up (a tenth less than -O3).
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
add_link_options($<$<CONFIG:Release>:-Os>)

# The game's libraries are linked whole (components register themselves from their own files);
# CMake knows how for the native linkers, and wasm-ld takes the same flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
