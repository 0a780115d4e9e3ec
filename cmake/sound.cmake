# The sound engine of the SDL platform, and the sound files it plays.
add_library(tesseram_sound OBJECT platform/sdl/sdl_sound.cpp)
target_include_directories(tesseram_sound PUBLIC ${CMAKE_SOURCE_DIR})

if(NOT TARGET game_assets)
  add_custom_target(game_assets ALL)
endif()
