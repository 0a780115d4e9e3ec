# tesseram-render-bench: the median CPU time of whole frames (update and drawing,
# rasterised into the offscreen picture) on the heaviest screens. A program that
# measures and prints; it is not a test.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(tesseram-render-bench tools/bench/render_bench.cpp)
  target_include_directories(tesseram-render-bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(tesseram-render-bench PRIVATE ${GAME_LAYERS} tesseram_renderer tesseram_scripted
    benchmark::benchmark PkgConfig::SDL)
  target_compile_definitions(tesseram-render-bench PRIVATE TESSERAM_ASSET_DIR="${GAME_ASSET_DIR}")
  add_dependencies(tesseram-render-bench game_assets)
else()
  message(STATUS "Google Benchmark not found: tesseram-render-bench is not built")
endif()

# tesseram-resume-bench: the worst frame that writes resume.dat against the
# frame budget. A program that measures and prints; it is not a test.
add_executable(tesseram-resume-bench tools/bench/resume_bench.cpp)
target_include_directories(tesseram-resume-bench PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tesseram-resume-bench PRIVATE ${GAME_LAYERS} tesseram_renderer tesseram_scripted PkgConfig::SDL)
target_compile_definitions(tesseram-resume-bench PRIVATE TESSERAM_ASSET_DIR="${GAME_ASSET_DIR}")
add_dependencies(tesseram-resume-bench game_assets)
