# Writes OUT as IN with its colours cut to a palette (pngquant), for the browser build's
# download; when the palette cannot keep the picture's look (or would be larger), OUT is IN as
# it is.
#   cmake -DPNGQUANT=... -DIN=in.png -DOUT=out.png -P quantise_picture.cmake
if(NOT PNGQUANT)
    message(FATAL_ERROR "pngquant is missing: apt-get install -y pngquant")
endif()
# Most pictures are dithered, so their soft gradients (glows, skies, the loading card's wash)
# keep no bands. The gallery's story illustrations (NAME_chN) are the largest pictures and flat
# colour with only faint glows: undithered they look the same and take half the bytes.
set(DITHER "")
get_filename_component(name "${IN}" NAME_WE)
if(name MATCHES "_ch[0-9]+$")
    set(DITHER --nofs)
endif()
execute_process(COMMAND ${PNGQUANT} --quality=70-95 --speed 6 --strip --skip-if-larger --force
    ${DITHER} --output ${OUT} ${IN} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
    file(COPY_FILE ${IN} ${OUT})
endif()
