# The random-play soak: a fixed-seed hour of game time as a test, checked after
# every frame. For a ten-hour soak with any seed:
#   build/tesseram-soak --assets build/game --seed 12345 --frames 2160000
add_executable(tesseram-soak tools/soak/soak_main.cpp tools/soak/random_player.cpp tools/soak/invariants.cpp
  tools/replay/replay.cpp tools/replay/field_table.cpp)
target_link_libraries(tesseram-soak PRIVATE tesseram_game tesseram_renderer tesseram_scripted PkgConfig::SDL)
add_dependencies(tesseram-soak game_assets)
add_test(NAME soak/one-hour
  COMMAND tesseram-soak --assets ${GAME_ASSET_DIR} --seed 1 --frames 216000 --raster-every 1009 --require-coverage
          --out ${CMAKE_BINARY_DIR})
