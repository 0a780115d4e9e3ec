# The sprite atlas game/bitmap.png, drawn by the atlas tool from sources in the repo.
add_executable(make-atlas tools/atlas/make_atlas.cpp render/atlas_map.cpp)
target_include_directories(make-atlas PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make-atlas PRIVATE PkgConfig::SDL)

add_custom_command(
  OUTPUT ${GAME_ASSET_DIR}/bitmap.png
  COMMAND make-atlas ${GAME_ASSET_DIR}/bitmap.png
  DEPENDS make-atlas
  COMMENT "Drawing the sprite atlas")
add_custom_target(atlas_assets ALL DEPENDS ${GAME_ASSET_DIR}/bitmap.png)

if(NOT TARGET game_assets)
  add_custom_target(game_assets ALL)
endif()
add_dependencies(game_assets atlas_assets)
