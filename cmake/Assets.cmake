# Turns the art, sound and scene sources into the resource folder the game loads by name:
#   res/pictures/NAME.png   from assets/pictures/NAME.svg (an artist's NAME.png wins)
#   res/sounds/NAME.ogg     synthesised and encoded by tools/soundgen from its recipes
#   res/scenes/...          copied from scenes/
#   res/fonts/ui.ttf        the rounded UI font from its Debian package
#   res/icons/*.png         the app icon at the sizes the browser build's manifest names
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# Every picture is recompressed losslessly (the same pixels in the same colour type, a fifth
# fewer bytes than the rasteriser writes); only the zlib stream and its filters change.
find_program(OPTIPNG optipng REQUIRED)
set(MARUBEL_OPTIPNG_ARGS -quiet -o2 -nb -nc -np -strip all)
set(MARUBEL_FONT_FILE /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    CACHE FILEPATH "Rounded UI font")

file(GLOB MARUBEL_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg)
file(GLOB MARUBEL_PNGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.png)
set(MARUBEL_PICTURES "")
set(MARUBEL_PICTURE_NAMES "")
foreach(png ${MARUBEL_PNGS})
    get_filename_component(name "${png}" NAME_WE)
    set(out "${MARUBEL_RES_DIR}/pictures/${name}.png")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${MARUBEL_RES_DIR}/pictures"
        COMMAND ${CMAKE_COMMAND} -E copy "${png}" "${out}"
        COMMAND ${OPTIPNG} ${MARUBEL_OPTIPNG_ARGS} "${out}"
        DEPENDS "${png}" VERBATIM)
    list(APPEND MARUBEL_PICTURES "${out}")
    list(APPEND MARUBEL_PICTURE_NAMES "${name}")
endforeach()
foreach(svg ${MARUBEL_SVGS})
    get_filename_component(name "${svg}" NAME_WE)
    if("${name}" IN_LIST MARUBEL_PICTURE_NAMES)
        continue()
    endif()
    set(out "${MARUBEL_RES_DIR}/pictures/${name}.png")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${MARUBEL_RES_DIR}/pictures"
        COMMAND ${RSVG_CONVERT} -o "${out}" "${svg}"
        COMMAND ${OPTIPNG} ${MARUBEL_OPTIPNG_ARGS} "${out}"
        DEPENDS "${svg}" VERBATIM)
    list(APPEND MARUBEL_PICTURES "${out}")
    list(APPEND MARUBEL_PICTURE_NAMES "${name}")
endforeach()
# The list of picture names lets the game (and the headless runner, which loads no
# pictures) tell a missing picture from a present one.
list(SORT MARUBEL_PICTURE_NAMES)
string(REPLACE ";" "\n" MARUBEL_PICTURE_INDEX "${MARUBEL_PICTURE_NAMES}")
file(MAKE_DIRECTORY ${MARUBEL_RES_DIR}/pictures)
file(WRITE ${CMAKE_BINARY_DIR}/pictures-index.tmp "${MARUBEL_PICTURE_INDEX}\n")
file(COPY_FILE ${CMAKE_BINARY_DIR}/pictures-index.tmp ${MARUBEL_RES_DIR}/pictures/index.txt
     ONLY_IF_DIFFERENT)

# The app icon at the sizes the browser build's manifest names.
set(MARUBEL_ICONS "")
foreach(size 192 512)
    set(out "${MARUBEL_RES_DIR}/icons/icon-${size}.png")
    set(svg ${CMAKE_SOURCE_DIR}/assets/pictures/app_icon.svg)
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${MARUBEL_RES_DIR}/icons"
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o "${out}" "${svg}"
        DEPENDS "${svg}" VERBATIM)
    list(APPEND MARUBEL_ICONS "${out}")
endforeach()

add_custom_target(marubel_pictures DEPENDS ${MARUBEL_PICTURES} ${MARUBEL_ICONS})

# The browser build downloads every picture: res-web/pictures holds them with their colours cut
# to a palette (a third of the bytes; flat art keeps its look). Only that build asks for it.
find_program(PNGQUANT pngquant)
set(MARUBEL_WEB_PICTURES "")
foreach(picture ${MARUBEL_PICTURES})
    get_filename_component(name "${picture}" NAME)
    set(out "${CMAKE_BINARY_DIR}/res-web/pictures/${name}")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DPNGQUANT=${PNGQUANT} -DIN=${picture} -DOUT=${out}
            -P ${CMAKE_SOURCE_DIR}/cmake/quantise_picture.cmake
        DEPENDS "${picture}" ${CMAKE_SOURCE_DIR}/cmake/quantise_picture.cmake VERBATIM)
    list(APPEND MARUBEL_WEB_PICTURES "${out}")
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/res-web/pictures)
add_custom_target(marubel_web_pictures DEPENDS ${MARUBEL_WEB_PICTURES})

add_custom_target(marubel_scenes
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/scenes ${MARUBEL_RES_DIR}/scenes
    COMMENT "Copying scenes")

add_custom_command(OUTPUT ${MARUBEL_RES_DIR}/fonts/ui.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MARUBEL_RES_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${MARUBEL_FONT_FILE} ${MARUBEL_RES_DIR}/fonts/ui.ttf
    DEPENDS ${MARUBEL_FONT_FILE})
add_custom_target(marubel_font DEPENDS ${MARUBEL_RES_DIR}/fonts/ui.ttf)

add_custom_target(marubel_resources)
add_dependencies(marubel_resources marubel_pictures marubel_scenes marubel_font)
