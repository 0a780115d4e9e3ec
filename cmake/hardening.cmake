# Hardening: the random-play soak, and the real game's shutdown under valgrind.

# The soak: a fixed-seed hour of game time as a test, checked after every frame.
# For a ten-hour soak with any seed:
#   build/tesseram-soak --assets build/game --seed 12345 --frames 2160000
add_executable(tesseram-soak tools/soak/soak_main.cpp tools/soak/random_player.cpp tools/soak/invariants.cpp
  tools/replay/replay.cpp tools/replay/field_table.cpp)
target_include_directories(tesseram-soak PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tesseram-soak PRIVATE ${GAME_LAYERS} tesseram_renderer tesseram_scripted PkgConfig::SDL)
add_dependencies(tesseram-soak game_assets)
if(NOT TESSERAM_BUILD_TESTS)
  return()
endif()
add_test(NAME soak/one-hour
  COMMAND tesseram-soak --assets ${GAME_ASSET_DIR} --seed 1 --frames 216000 --raster-every 1009 --require-coverage
          --out ${CMAKE_BINARY_DIR})
set_tests_properties(soak/one-hour PROPERTIES TIMEOUT 1200)

# The real game under memcheck: no invalid access, no definite leak of ours,
# exit code 0. (Memcheck cannot run a sanitizer build.)
if(NOT TESSERAM_SANITIZE)
  add_test(NAME e2e/valgrind
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_valgrind.sh $<TARGET_FILE:tesseram> ${GAME_ASSET_DIR}
            ${CMAKE_SOURCE_DIR}/tests/e2e/valgrind.supp)
  set_tests_properties(e2e/valgrind PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT SDL_AUDIODRIVER=dummy)
endif()
