# The platform's extra sources and its tests that need more than the unit-test
# program: the real game under a virtual X display.

# The text face lives beside the sprite code in the shared renderer.
target_sources(tesseram_renderer PRIVATE ${CMAKE_SOURCE_DIR}/platform/renderer/game_font.cpp)
