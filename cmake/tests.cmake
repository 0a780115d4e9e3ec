# Unit tests (GoogleTest) and replay scripts, all under CTest.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(tesseram_tests ${UNIT_TEST_SOURCES} tools/replay/field_table.cpp tools/replay/replay.cpp
  tools/soak/invariants.cpp)
target_include_directories(tesseram_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tesseram_tests PRIVATE ${GAME_LAYERS} tesseram_renderer tesseram_scripted GTest::gtest_main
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

# The checked-in replay that solves a puzzle by hints is the one the tool writes
# today: a change to the hint's choice of line shows here, to be written anew.
add_test(NAME replay/hints/solve_by_hints_is_current
  COMMAND sh -c "\"$1\" | cmp - \"$2\"" sh $<TARGET_FILE:tesseram-hint-script>
  ${CMAKE_SOURCE_DIR}/tests/replays/hints/solve_by_hints.replay)

# The layers: an include of a higher layer does not compile.
add_test(NAME layers/upward_includes_fail
  COMMAND ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.sh ${CMAKE_CXX_COMPILER} ${TESSERAM_LAYER_ROOTS})

# The game's command line: anything but --record FILE, or a recording that
# cannot be written, is refused with status 2 before any window opens.
add_test(NAME app/command_line_unknown_option COMMAND tesseram --bogus)
add_test(NAME app/command_line_unwritable_recording COMMAND tesseram --record /nonexistent/folder/session.replay)
set_tests_properties(app/command_line_unknown_option PROPERTIES PASS_REGULAR_EXPRESSION "usage: tesseram")
set_tests_properties(app/command_line_unwritable_recording PROPERTIES
  PASS_REGULAR_EXPRESSION "cannot write the recording")

# The puzzle commands: --import and --export, without a window.
add_test(NAME app/import_export
  COMMAND ${CMAKE_SOURCE_DIR}/tests/import/run_import.sh $<TARGET_FILE:tesseram> ${CMAKE_SOURCE_DIR}/tools/solve/samples)

# Progress kept between runs: two runs of the replay program in one folder.
add_test(NAME replay/progress_across_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/progress/run_two_runs.sh $<TARGET_FILE:tesseram-replay>
          ${CMAKE_SOURCE_DIR}/tests/progress/clear_then_quit.replay
          ${CMAKE_SOURCE_DIR}/tests/progress/cleared_at_start.replay ${GAME_ASSET_DIR})

add_test(NAME replay/user_clears_across_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/progress/run_two_runs.sh $<TARGET_FILE:tesseram-replay>
          ${CMAKE_SOURCE_DIR}/tests/progress/user_clear_then_quit.replay
          ${CMAKE_SOURCE_DIR}/tests/progress/user_cleared_at_start.replay ${GAME_ASSET_DIR})

# A puzzle left by quitting is offered at the next start, as it was.
add_test(NAME replay/resume_across_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/progress/run_two_runs.sh $<TARGET_FILE:tesseram-replay>
          ${CMAKE_SOURCE_DIR}/tests/progress/quit_mid_puzzle.replay
          ${CMAKE_SOURCE_DIR}/tests/progress/continue_at_start.replay ${GAME_ASSET_DIR} resume.dat)

# The translations: gettext's own check of each PO file, and the proof that
# every PO file translates every message of the template. The unit tests cover
# the reader and the coverage check on damaged files.
find_program(MSGFMT msgfmt REQUIRED)
foreach(po ${TESSERAM_PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  add_test(NAME texts/msgfmt_check_${language} COMMAND ${MSGFMT} --check --output-file=/dev/null ${po})
endforeach()
add_test(NAME texts/every_po_covers_every_message
  COMMAND make-texts --check ${TESSERAM_PO_TEMPLATE} ${TESSERAM_PO_FILES})
target_sources(tesseram_tests PRIVATE tools/texts/po_catalogue.cpp)

# A new language is a PO file alone: the tests run the build's own tools on a
# made-up third one (tests/unit/new_language_test.cpp).
target_sources(tesseram_tests PRIVATE tools/atlas/language_packer.cpp)
target_compile_definitions(tesseram_tests PRIVATE TESSERAM_MAKE_TEXTS="$<TARGET_FILE:make-texts>"
  TESSERAM_MAKE_ATLAS="$<TARGET_FILE:make-atlas>" TESSERAM_PO_FOLDER="${CMAKE_SOURCE_DIR}/po")
add_dependencies(tesseram_tests make-texts make-atlas)
