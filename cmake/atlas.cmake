# The sprite atlas game/bitmap.png and the window icon game/icon.png, drawn by
# the atlas tool (cairo and pango) from the drawing code in tools/atlas (its
# words in every language from the table of texts made from po/), the
# same atlas in bands for a quick start (game/bitmap.bands, made from the PNG
# it writes), and the same icon at 256 by 256 for the desktop's launcher
# (icons/, installed).
pkg_check_modules(ATLAS_CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo)
file(GLOB ATLAS_TOOL_SOURCES CONFIGURE_DEPENDS tools/atlas/*.cpp)
add_executable(make-atlas ${ATLAS_TOOL_SOURCES} render/atlas_map.cpp platform/renderer/atlas_bands.cpp
  puzzle/file_read.cpp puzzle/texts.cpp ${TEXT_TABLE})
target_include_directories(make-atlas PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(make-atlas text_table)
target_link_libraries(make-atlas PRIVATE PkgConfig::ATLAS_CAIRO PkgConfig::PNG PkgConfig::ATLAS_BANDS)

set(LARGE_ICON ${CMAKE_BINARY_DIR}/icons/tesseram-256.png)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/icons)

# The tool runs at build time; a sanitizer build must not fail it over the
# font libraries' own start-up allocations, which live until exit.
add_custom_command(
  OUTPUT ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/bitmap.bands ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make-atlas> ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON}
  DEPENDS make-atlas
  COMMENT "Drawing the sprite atlas and the icons")
add_custom_target(atlas_assets ALL DEPENDS ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/bitmap.bands
  ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON})

if(NOT TARGET game_assets)
  add_custom_target(game_assets ALL)
endif()
add_dependencies(game_assets atlas_assets)
