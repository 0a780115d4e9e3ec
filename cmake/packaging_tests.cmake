# Tests of what gets installed: the desktop entry and the metainfo file pass
# their validators, the game installed into a temporary prefix starts from
# another folder on a virtual display and quits cleanly, and the .deb is made
# with its dependencies and files.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME packaging/desktop-entry
  COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP_FILE})
add_test(NAME packaging/metainfo COMMAND ${APPSTREAMCLI} validate --no-net ${METAINFO_FILE})
# The puzzle file types: the shared MIME database takes them, and the
# desktop entry opens each type they declare.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  add_test(NAME packaging/mime-types
    COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/check_mime.sh ${UPDATE_MIME_DATABASE}
            ${CMAKE_SOURCE_DIR}/packaging/${TESSERAM_APP_ID}.xml ${DESKTOP_FILE})
endif()

# E2E_LEAK_OPTIONS: see cmake/platform_tests.cmake.
add_test(NAME packaging/install
  COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run_install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging/install PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
  "SDL_AUDIODRIVER=dummy;${E2E_LEAK_OPTIONS}")

# The .deb, made in a temporary folder.
add_test(NAME packaging/deb COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/check_deb.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging/deb PROPERTIES TIMEOUT 300)
