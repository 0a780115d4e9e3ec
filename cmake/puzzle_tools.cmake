# The puzzle tools: tesseram-solve (the line solver on a user puzzle file or text
# art) and tesseram-solve-bench (the line solver's median times against the
# previous solver and a reference solver, tools/solve/baseline_solvers.cpp).
# Both build from the solver and the catalogue sources alone, without a platform;
# so does tesseram-pictures, which draws the catalogue for a blind test (below).
add_library(tesseram_puzzle_core OBJECT puzzle/puzzle.cpp puzzle/line_solver.cpp puzzle/puzzle_verdict.cpp puzzle/catalogue_data.cpp puzzle/puzzle_model.cpp
  puzzle/user_puzzle_file.cpp puzzle/file_read.cpp puzzle/file_replace.cpp puzzle/clue_hash.cpp
  puzzle/non_file.cpp puzzle/clue_answer.cpp puzzle/puzzle_import.cpp puzzle/file_batch_write.cpp
  puzzle/imported_library.cpp)
target_include_directories(tesseram_puzzle_core PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(tesseram-solve tools/solve/solve_main.cpp tools/solve/puzzle_input.cpp)
target_link_libraries(tesseram-solve PRIVATE tesseram_puzzle_core)

add_executable(tesseram-solve-bench tools/solve/solve_bench.cpp tools/solve/baseline_solvers.cpp)
target_link_libraries(tesseram-solve-bench PRIVATE tesseram_puzzle_core)

# tesseram-verdict-bench times the editor's puzzle check (line logic, then the
# bounded search) on random 20 by 20 pictures.
add_executable(tesseram-verdict-bench tools/solve/verdict_bench.cpp)
target_link_libraries(tesseram-verdict-bench PRIVATE tesseram_puzzle_core)

# tesseram-pictures draws the built-in pictures as numbered PNGs with a separate
# key, for a blind test of whether each picture reads as its subject.
add_executable(tesseram-pictures tools/catalogue/draw_pictures.cpp)
target_link_libraries(tesseram-pictures PRIVATE tesseram_puzzle_core PkgConfig::ATLAS_CAIRO)

if(TESSERAM_BUILD_TESTS)
  # The unit tests also cover the solver tool's input parsing, check the line
  # solver against the previous one, and run the tool on hostile paths.
  target_sources(tesseram_tests PRIVATE tools/solve/puzzle_input.cpp tools/solve/baseline_solvers.cpp)
  add_dependencies(tesseram_tests tesseram-solve)

  # The tool on a drawing that line logic solves, and on one with two solutions.
  add_test(NAME puzzle_tools/solve_text_art
    COMMAND tesseram-solve ${CMAKE_SOURCE_DIR}/tools/solve/samples/heart.txt)
  set_tests_properties(puzzle_tools/solve_text_art PROPERTIES
    PASS_REGULAR_EXPRESSION "line logic: solves it.*solution:\n  \\.#\\.#\\.\n  #####")
  add_test(NAME puzzle_tools/solve_ambiguous
    COMMAND tesseram-solve ${CMAKE_SOURCE_DIR}/tools/solve/samples/two_solutions.txt)
  set_tests_properties(puzzle_tools/solve_ambiguous PROPERTIES WILL_FAIL TRUE)
  # The verdict line on a drawing of each kind, beside the exit status.
  add_test(NAME puzzle_tools/solve_verdicts
    COMMAND ${CMAKE_SOURCE_DIR}/tools/solve/test_verdicts.sh $<TARGET_FILE:tesseram-solve>
            ${CMAKE_SOURCE_DIR}/tools/solve/samples)
  add_test(NAME puzzle_tools/solve_user_file
    COMMAND ${CMAKE_SOURCE_DIR}/tools/solve/test_user_file.sh $<TARGET_FILE:tesseram-solve>)

  add_test(NAME puzzle_tools/pictures
    COMMAND ${CMAKE_SOURCE_DIR}/tools/catalogue/test_pictures.sh $<TARGET_FILE:tesseram-pictures>)
endif()

# tesseram-import-bench times the import of a folder of 1,000 generated .non
# puzzles of up to 30 by 30.
add_executable(tesseram-import-bench tools/bench/import_bench.cpp)
target_link_libraries(tesseram-import-bench PRIVATE tesseram_puzzle_core)
