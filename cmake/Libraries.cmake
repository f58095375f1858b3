find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl libpng libzstd freetype2 pugixml libcurl vorbisfile kissfft-float
    libavformat libavcodec libavutil libswscale libswresample)

# The game links none of these.
pkg_check_modules(BAKER_LIBS REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 cairo libxxhash fluidsynth vorbisenc vorbis ogg)

add_link_options(-Wl,--as-needed)

add_library(lumo_common INTERFACE)
target_include_directories(lumo_common INTERFACE src)
target_link_libraries(lumo_common INTERFACE fmt::fmt)
