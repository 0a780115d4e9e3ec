# The sprite atlas game/bitmap.png and the window icon game/icon.png, drawn by
# the atlas tool (cairo and pango) from the drawing code in tools/atlas (its
# words in every language of the PO files of po/, each language beyond English
# packed into free atlas space, whose places the tool writes into
# generated/atlas_places.cpp, a source of the render layer), the
# same atlas in bands for a quick start (game/bitmap.bands, made from the PNG
# it writes), and the same icon at 256 by 256 for the desktop's launcher
# (icons/, installed).
pkg_check_modules(ATLAS_CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo)
file(GLOB ATLAS_TOOL_SOURCES CONFIGURE_DEPENDS tools/atlas/*.cpp)
add_executable(make-atlas ${ATLAS_TOOL_SOURCES} render/atlas_map.cpp platform/renderer/atlas_bands.cpp
  puzzle/file_read.cpp tools/texts/po_catalogue.cpp)
target_include_directories(make-atlas PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make-atlas PRIVATE PkgConfig::ATLAS_CAIRO PkgConfig::PNG PkgConfig::ATLAS_BANDS)

set(LARGE_ICON ${CMAKE_BINARY_DIR}/icons/tesseram-256.png)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/icons)

# The tool runs at build time; a sanitizer build must not fail it over the
# font libraries' own start-up allocations, which live until exit.
set(ATLAS_PLACES ${CMAKE_BINARY_DIR}/generated/atlas_places.cpp)
add_custom_command(
  OUTPUT ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/bitmap.bands ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON}
         ${ATLAS_PLACES}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make-atlas> ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON}
          ${ATLAS_PLACES} ${TESSERAM_PO_TEMPLATE} ${TESSERAM_PO_FILES}
  DEPENDS make-atlas ${TESSERAM_PO_TEMPLATE} ${TESSERAM_PO_FILES}
  COMMENT "Drawing the sprite atlas and the icons")
add_custom_target(atlas_assets ALL DEPENDS ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/bitmap.bands
  ${GAME_ASSET_DIR}/icon.png ${LARGE_ICON} ${ATLAS_PLACES})
# The game draws each further language's words from the places the tool chose.
target_sources(tesseram_render PRIVATE ${ATLAS_PLACES})
add_dependencies(tesseram_render atlas_assets)

if(NOT TARGET game_assets)
  add_custom_target(game_assets ALL)
endif()
add_dependencies(game_assets atlas_assets)
