# The sound tests: the engine offline and the game's sound calls on a dummy device.
file(GLOB SOUND_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/sound/*.cpp)
add_executable(tesseram_sound_tests ${SOUND_TEST_SOURCES})
target_link_libraries(tesseram_sound_tests PRIVATE tesseram_sound tesseram_sound_measure tesseram_sound_engine
  PkgConfig::SDL PkgConfig::FLUIDSYNTH GTest::gtest_main)
add_dependencies(tesseram_sound_tests sound_assets)
gtest_discover_tests(tesseram_sound_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "TESSERAM_ASSETS=${GAME_ASSET_DIR}")
