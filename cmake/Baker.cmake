# The baker, and the rule that bakes content/ into the packages beside the programs.
set(LUMO_ASSET_DIR ${CMAKE_BINARY_DIR}/share/lumo-world)
set(LUMO_TEST_ASSET_DIR ${CMAKE_BINARY_DIR}/test-assets)

lumo_glob(baker_sources tools/baker)
list(REMOVE_ITEM baker_sources tools/baker/main.cpp)
add_library(lumo_baker STATIC ${baker_sources})
target_include_directories(lumo_baker PUBLIC tools)
target_link_libraries(lumo_baker PUBLIC lumo_common PRIVATE PkgConfig::BAKER_LIBS PkgConfig::ENGINE_LIBS)
lumo_optimise(lumo_baker <filesystem> <list> <mutex> <sstream> <fmt/format.h>)

lumo_program(lumo-bake tools/baker/main.cpp)
target_link_libraries(lumo-bake PRIVATE lumo_baker)

set(stock_package @iconify-json/fluent-emoji-flat)
set(stock_icons ${CMAKE_BINARY_DIR}/stock/node_modules/${stock_package}/icons.json)
find_program(NPM npm REQUIRED)
add_custom_command(OUTPUT ${stock_icons}
    COMMAND ${NPM} install --prefix stock --no-save --ignore-scripts --no-audit --no-fund --prefer-offline
            --loglevel=error ${stock_package}@1.2.6
    COMMENT "Installing the stock pictures" VERBATIM)

set(bake_options --stock ${stock_icons})
foreach(weight Medium Bold)
  find_file(LUMO_FONT_${weight} Quicksand-${weight}.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
  list(APPEND bake_options --font ${LUMO_FONT_${weight}})
endforeach()

# It runs in every build: the baker itself knows best what is up to date.
add_custom_target(content ALL
    COMMAND lumo-bake content ${LUMO_ASSET_DIR} ${bake_options}
            --test-content tests/content --test-output ${LUMO_TEST_ASSET_DIR}
    DEPENDS ${stock_icons}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Baking the content" VERBATIM)
