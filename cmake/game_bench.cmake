# tesseram-game-bench: the real game on a virtual display (Xvfb and openbox),
# side by side with sgt-pattern when it is installed: start-up, idle and play
# CPU, peak memory. A program that measures and prints; it is not a test.
pkg_check_modules(BENCH_X11 QUIET IMPORTED_TARGET x11)
if(BENCH_X11_FOUND)
  add_executable(tesseram-game-bench tools/bench/game_bench.cpp tools/bench/virtual_display.cpp
    tools/bench/proc_stats.cpp)
  target_include_directories(tesseram-game-bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(tesseram-game-bench PRIVATE PkgConfig::BENCH_X11)
  target_compile_definitions(tesseram-game-bench PRIVATE
    TESSERAM_GAME_PATH="$<TARGET_FILE:tesseram>" TESSERAM_ASSET_DIR="${GAME_ASSET_DIR}")
  add_dependencies(tesseram-game-bench tesseram)
else()
  message(STATUS "Xlib not found: tesseram-game-bench is not built")
endif()

# Its reading of /proc is unit-tested with the game's tests.
if(TESSERAM_BUILD_TESTS)
  target_sources(tesseram_tests PRIVATE tools/bench/proc_stats.cpp)
endif()
