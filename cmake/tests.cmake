# Unit tests (GoogleTest) and replay scripts, all under CTest.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(tesseram_tests ${UNIT_TEST_SOURCES} tools/replay/field_table.cpp tools/replay/replay.cpp
  tools/soak/invariants.cpp)
target_link_libraries(tesseram_tests PRIVATE tesseram_game tesseram_renderer tesseram_scripted GTest::gtest_main
  PkgConfig::SDL)
add_dependencies(tesseram_tests game_assets)
gtest_discover_tests(tesseram_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "TESSERAM_ASSETS=${GAME_ASSET_DIR}")

# Every replay script under tests/replays runs in a fresh working directory
# holding the built game/ assets.
file(GLOB_RECURSE REPLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/*.replay)
foreach(script ${REPLAY_SCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/replays ${script})
  string(REGEX REPLACE "\\.replay$" "" name ${name})
  add_test(NAME replay/${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/run_replay.sh $<TARGET_FILE:tesseram-replay> ${script} ${GAME_ASSET_DIR})
endforeach()

# Progress kept between runs: two runs of the replay program in one folder.
add_test(NAME replay/progress_across_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/progress/run_two_runs.sh $<TARGET_FILE:tesseram-replay>
          ${CMAKE_SOURCE_DIR}/tests/progress/clear_then_quit.replay
          ${CMAKE_SOURCE_DIR}/tests/progress/cleared_at_start.replay ${GAME_ASSET_DIR})
