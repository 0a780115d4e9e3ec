# The fuzz target for the user puzzle file. libFuzzer comes with clang, while
# the game builds with the default compiler, so the target is compiled by
# commands of its own, one a source so the build runs them side by side; without
# clang++ there is no fuzz test. It takes each input the whole way a player's
# file goes: decoded, saved again, loaded into the puzzle grid and for play, and
# drawn on the scripted platform with the generated atlas.
find_program(CLANGXX_FOR_FUZZING NAMES clang++ clang++-16 clang++-15 clang++-14)
if(CLANGXX_FOR_FUZZING)
  file(GLOB FUZZ_GAME_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/puzzle/*.cpp ${CMAKE_SOURCE_DIR}/rules/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*/*.cpp
    ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/render/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp
    ${CMAKE_SOURCE_DIR}/platform/scripted/*.cpp ${CMAKE_SOURCE_DIR}/platform/renderer/*.cpp
    ${CMAKE_SOURCE_DIR}/platform/input_sampling.cpp ${CMAKE_SOURCE_DIR}/platform/window_fit.cpp)
  list(FILTER FUZZ_GAME_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
  # The table of texts is made from po/ at build time (cmake/texts.cmake).
  list(APPEND FUZZ_GAME_SOURCES ${TEXT_TABLE} ${ATLAS_PLACES})
  set(FUZZ_SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/user_puzzle_fuzz.cpp ${FUZZ_GAME_SOURCES})
  file(GLOB_RECURSE FUZZ_HEADERS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/puzzle/*.h ${CMAKE_SOURCE_DIR}/rules/*.h
    ${CMAKE_SOURCE_DIR}/scenes/*.h ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/render/*.h
    ${CMAKE_SOURCE_DIR}/app/*.h
    ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/tests/fuzz/*.h)
  set(FUZZ_FLAGS -std=c++20 -g -O1 -Wall -Wextra -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  set(FUZZ_OBJECT_DIR ${CMAKE_BINARY_DIR}/user_puzzle_fuzz_objects)
  file(MAKE_DIRECTORY ${FUZZ_OBJECT_DIR})
  set(FUZZ_OBJECTS)
  foreach(source ${FUZZ_SOURCES})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object_name ${relative})
    set(object ${FUZZ_OBJECT_DIR}/${object_name}.o)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CLANGXX_FOR_FUZZING} ${FUZZ_FLAGS} -I${CMAKE_SOURCE_DIR} -I${TESSERAM_GENERATED_INCLUDE} ${SDL_CFLAGS} ${PNG_CFLAGS} ${ATLAS_BANDS_CFLAGS}
        -DFUZZ_ASSET_FOLDER="${GAME_ASSET_DIR}/" -c ${source} -o ${object}
      DEPENDS ${source} ${FUZZ_HEADERS}
      COMMENT "Compiling ${relative} for the user puzzle fuzz target"
      VERBATIM)
    list(APPEND FUZZ_OBJECTS ${object})
  endforeach()
  set(FUZZ_BINARY ${CMAKE_BINARY_DIR}/user_puzzle_fuzz)
  add_custom_command(
    OUTPUT ${FUZZ_BINARY}
    COMMAND ${CLANGXX_FOR_FUZZING} ${FUZZ_FLAGS} ${FUZZ_OBJECTS} ${SDL_LDFLAGS} ${PNG_LDFLAGS} ${ATLAS_BANDS_LDFLAGS}
      -o ${FUZZ_BINARY}
    DEPENDS ${FUZZ_OBJECTS}
    COMMENT "Linking the user puzzle fuzz target with clang++"
    VERBATIM)
  add_custom_target(user_puzzle_fuzz_build ALL DEPENDS ${FUZZ_BINARY})
  add_dependencies(user_puzzle_fuzz_build game_assets)

  # A bounded run: a fixed number of inputs, and never longer than 30 seconds.
  # The corpus is a fresh folder given as a relative path, as someone running the
  # fuzzer by hand would give it.
  add_test(NAME fuzz/user_puzzle_file
    COMMAND sh -c "rm -rf user_puzzle_corpus && mkdir user_puzzle_corpus && exec \"$0\" \"$@\"" ${FUZZ_BINARY} user_puzzle_corpus
      -seed=1 -runs=50000 -max_total_time=30 -max_len=128 -artifact_prefix=${CMAKE_BINARY_DIR}/user_puzzle_fuzz-
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz/user_puzzle_file PROPERTIES TIMEOUT 120)
endif()

# The fuzz target for shared .non puzzle files: the reader, the writer and the
# import, from the puzzle layer's sources alone.
if(CLANGXX_FOR_FUZZING)
  file(GLOB NON_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/puzzle/*.cpp)
  list(APPEND NON_FUZZ_SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/non_file_fuzz.cpp ${TEXT_TABLE})
  file(GLOB NON_FUZZ_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/puzzle/*.h
    ${CMAKE_SOURCE_DIR}/tests/fuzz/*.h)
  set(NON_FUZZ_OBJECT_DIR ${CMAKE_BINARY_DIR}/non_file_fuzz_objects)
  file(MAKE_DIRECTORY ${NON_FUZZ_OBJECT_DIR})
  set(NON_FUZZ_OBJECTS)
  foreach(source ${NON_FUZZ_SOURCES})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object_name ${relative})
    set(object ${NON_FUZZ_OBJECT_DIR}/${object_name}.o)
    add_custom_command(
      OUTPUT ${object}
      COMMAND ${CLANGXX_FOR_FUZZING} ${FUZZ_FLAGS} -I${CMAKE_SOURCE_DIR} -I${TESSERAM_GENERATED_INCLUDE} -c ${source} -o ${object}
      DEPENDS ${source} ${NON_FUZZ_HEADERS}
      COMMENT "Compiling ${relative} for the .non fuzz target"
      VERBATIM)
    list(APPEND NON_FUZZ_OBJECTS ${object})
  endforeach()
  set(NON_FUZZ_BINARY ${CMAKE_BINARY_DIR}/non_file_fuzz)
  add_custom_command(
    OUTPUT ${NON_FUZZ_BINARY}
    COMMAND ${CLANGXX_FOR_FUZZING} ${FUZZ_FLAGS} ${NON_FUZZ_OBJECTS} -o ${NON_FUZZ_BINARY}
    DEPENDS ${NON_FUZZ_OBJECTS}
    COMMENT "Linking the .non fuzz target with clang++"
    VERBATIM)
  add_custom_target(non_file_fuzz_build ALL DEPENDS ${NON_FUZZ_BINARY})

  # A bounded run from a few seed files: every key, a bundle, a goal, a
  # colour, escapes.
  add_test(NAME fuzz/non_file
    COMMAND sh -c "rm -rf non_file_corpus && mkdir non_file_corpus && cp \"$1\"/*.non* non_file_corpus/ && exec \"$0\" non_file_corpus -seed=1 -runs=40000 -max_total_time=30 -max_len=2048 -artifact_prefix=\"$2\""
      ${NON_FUZZ_BINARY} ${CMAKE_SOURCE_DIR}/tests/fuzz/non_seeds ${CMAKE_BINARY_DIR}/non_file_fuzz-
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz/non_file PROPERTIES TIMEOUT 120)
endif()
