# The fuzz target for the user puzzle reader. libFuzzer comes with clang, while
# the game builds with the default compiler, so the target is compiled by a
# command of its own; without clang++ there is no fuzz test.
find_program(CLANGXX_FOR_FUZZING NAMES clang++ clang++-16 clang++-15 clang++-14)
if(CLANGXX_FOR_FUZZING)
  set(FUZZ_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/fuzz/user_puzzle_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/puzzle/user_puzzle_file.cpp
    ${CMAKE_SOURCE_DIR}/puzzle/file_read.cpp
    ${CMAKE_SOURCE_DIR}/puzzle/file_replace.cpp)
  set(FUZZ_BINARY ${CMAKE_BINARY_DIR}/user_puzzle_fuzz)
  add_custom_command(
    OUTPUT ${FUZZ_BINARY}
    COMMAND ${CLANGXX_FOR_FUZZING} -std=c++20 -g -O1 -Wall -Wextra
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
      -I${CMAKE_SOURCE_DIR} ${FUZZ_SOURCES} -o ${FUZZ_BINARY}
    DEPENDS ${FUZZ_SOURCES} ${CMAKE_SOURCE_DIR}/puzzle/user_puzzle_file.h ${CMAKE_SOURCE_DIR}/puzzle/file_replace.h
            ${CMAKE_SOURCE_DIR}/puzzle/file_read.h ${CMAKE_SOURCE_DIR}/core/game_state.h
    COMMENT "Building the user puzzle fuzz target with clang++"
    VERBATIM)
  add_custom_target(user_puzzle_fuzz ALL DEPENDS ${FUZZ_BINARY})

  # A bounded run: a fixed number of inputs, and never longer than 20 seconds.
  # The corpus is a fresh folder given as a relative path, as someone running the
  # fuzzer by hand would give it.
  add_test(NAME fuzz/user_puzzle_file
    COMMAND sh -c "rm -rf user_puzzle_corpus && mkdir user_puzzle_corpus && exec \"$0\" \"$@\"" ${FUZZ_BINARY} user_puzzle_corpus
      -seed=1 -runs=50000 -max_total_time=20 -max_len=128 -artifact_prefix=${CMAKE_BINARY_DIR}/user_puzzle_fuzz-
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz/user_puzzle_file PROPERTIES TIMEOUT 120)
endif()
