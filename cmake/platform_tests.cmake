# The platform's tests that need more than the unit-test program: the real game
# under a virtual X display.

# The real game's leaks are checked by memcheck in e2e/valgrind. Under the
# sanitizers the windowed runs skip the exit-time leak check: its thread
# tracer crashes now and then while the display's GL driver threads end.
if(TESSERAM_SANITIZE)
  set(E2E_LEAK_OPTIONS "ASAN_OPTIONS=detect_leaks=0")
else()
  set(E2E_LEAK_OPTIONS "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/e2e/leak_suppressions.txt")
endif()

# The real game on a virtual X display, driven by real key presses. Each case
# starts its own display, but they run one at a time: a window manager, focus
# and real key presses are timing-sensitive on a machine shared by other tests.
foreach(case window fullscreen resize close-box no-atlas box-escape box-sigterm sigterm no-display elsewhere)
  add_test(NAME e2e/${case}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_window_test.sh ${case}
      $<TARGET_FILE:tesseram> $<TARGET_FILE:tesseram-replay> ${GAME_ASSET_DIR})
  set_tests_properties(e2e/${case} PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
    "SDL_AUDIODRIVER=dummy;${E2E_LEAK_OPTIONS}")
endforeach()

# The real game played to a clear with real mouse clicks and drags.
add_test(NAME e2e/mouse-clear
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_mouse_test.sh $<TARGET_FILE:tesseram> ${GAME_ASSET_DIR})
set_tests_properties(e2e/mouse-clear PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
  "SDL_AUDIODRIVER=dummy;${E2E_LEAK_OPTIONS}")

# A resting pointer never chooses: the focus going away and back, or a window
# that covered the game closing, leaves the menus' cursor where the keys put it.
add_test(NAME e2e/focus-keeps-the-cursor
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_focus_test.sh $<TARGET_FILE:tesseram> ${GAME_ASSET_DIR})
set_tests_properties(e2e/focus-keeps-the-cursor PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
  "SDL_AUDIODRIVER=dummy;${E2E_LEAK_OPTIONS}")

# A puzzle in hand survives SIGKILL: the next start continues it as it was
# after the last stroke.
add_test(NAME e2e/resume-after-kill
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_resume_test.sh $<TARGET_FILE:tesseram> ${GAME_ASSET_DIR})
set_tests_properties(e2e/resume-after-kill PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
  "SDL_AUDIODRIVER=dummy;${E2E_LEAK_OPTIONS}")
