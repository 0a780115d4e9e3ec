# The sound engine of the SDL platform, the tools that make the sound files
# from readable sources and the sound benchmark (the tests: sound_tests.cmake).
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

# The engine: plain code (files, sequencer, mixer) and the SDL audio device.
file(GLOB SOUND_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sound/*.cpp)
# The sound files are read through the game's one file reader. Like every
# platform implementation, the engine and the SDL sound device see only core,
# puzzle and platform/ (their include root); the tools that link the engine see
# the whole tree.
tesseram_layer_root(tesseram_sound_engine core puzzle platform)
add_library(tesseram_sound_engine STATIC ${SOUND_ENGINE_SOURCES} ${CMAKE_SOURCE_DIR}/puzzle/file_read.cpp)
target_include_directories(tesseram_sound_engine PRIVATE ${TESSERAM_LAYER_ROOTS}/tesseram_sound_engine
  INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(tesseram_sound_engine PUBLIC PkgConfig::FLUIDSYNTH)

add_library(tesseram_sound OBJECT platform/sdl/sdl_sound.cpp)
target_include_directories(tesseram_sound PRIVATE ${TESSERAM_LAYER_ROOTS}/tesseram_sound_engine)
target_link_libraries(tesseram_sound PUBLIC tesseram_sound_engine tesseram_startup_phases PkgConfig::SDL
  PkgConfig::FLUIDSYNTH)

# The loudness meter, and offline renders through the mixer to measure the sounds.
add_library(tesseram_sound_measure STATIC tools/sounds/loudness.cpp tools/sounds/sound_measure.cpp)
target_link_libraries(tesseram_sound_measure PUBLIC tesseram_sound_engine)

# The two songs, written from their scores, and the nine effects.
add_executable(make-song tools/sounds/make_song.cpp)
target_link_libraries(make-song PRIVATE tesseram_sound_measure)
add_executable(make-effects tools/sounds/make_effects.cpp)
target_link_libraries(make-effects PRIVATE tesseram_sound_measure)
set(SOUND_FILES)
foreach(number 0 1)
  set(song music${number})
  add_custom_command(
    OUTPUT ${GAME_ASSET_DIR}/${song}.mid
    COMMAND make-song ${CMAKE_SOURCE_DIR}/assets/sounds/${song}.score ${GAME_ASSET_DIR}/${song}.mid --level ${number}
    DEPENDS make-song ${CMAKE_SOURCE_DIR}/assets/sounds/${song}.score ${CMAKE_SOURCE_DIR}/tools/sounds/mix_levels.h
    COMMENT "Writing the song ${song}.mid")
  list(APPEND SOUND_FILES ${GAME_ASSET_DIR}/${song}.mid)
endforeach()
set(EFFECT_FILES)
foreach(n 02 03 04 05 06 07 08 09 10)
  list(APPEND EFFECT_FILES ${GAME_ASSET_DIR}/wave${n}.wav)
endforeach()
add_custom_command(
  OUTPUT ${EFFECT_FILES}
  COMMAND make-effects ${GAME_ASSET_DIR}
  DEPENDS make-effects ${CMAKE_SOURCE_DIR}/tools/sounds/mix_levels.h
  COMMENT "Synthesising the sound effects")
add_custom_target(sound_assets ALL DEPENDS ${SOUND_FILES} ${EFFECT_FILES})

if(NOT TARGET game_assets)
  add_custom_target(game_assets ALL)
endif()
add_dependencies(game_assets sound_assets)

# The benchmark: CPU time to render each song with effects, and the loudness of every sound.
add_executable(sound-bench tools/sounds/sound_bench.cpp)
target_link_libraries(sound-bench PRIVATE tesseram_sound_measure tesseram_sound_engine PkgConfig::FLUIDSYNTH)
add_dependencies(sound-bench sound_assets)
