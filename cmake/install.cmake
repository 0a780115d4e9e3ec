# Installing the game (cmake --install build --prefix PREFIX) and packaging it
# as a .deb (cpack -G DEB, in the build folder): the program, its generated
# assets, the desktop entry, the icons, the AppStream metainfo, the puzzle file
# types and the manual.

# The game finds its assets at ../share/tesseram/game from its own folder, so
# the two folders are fixed rather than taken from GNUInstallDirs.
set(TESSERAM_APP_ID org.tesseram.Tesseram)
set(TESSERAM_SCREENSHOT_URL "https://tesseram.example/screenshots" CACHE STRING
  "Where the pictures of docs/screenshots/ are published, for the metainfo file")
set(TESSERAM_MAINTAINER "Tesseram developers <maintainers@tesseram.example>" CACHE STRING
  "The maintainer named in the .deb")

install(TARGETS tesseram RUNTIME DESTINATION bin)
# Only the generated assets: a game/window.dat the build folder's game wrote stays behind.
install(FILES ${GAME_ASSET_DIR}/bitmap.png ${GAME_ASSET_DIR}/bitmap.bands ${GAME_ASSET_DIR}/icon.png ${SOUND_FILES} ${EFFECT_FILES}
  DESTINATION share/tesseram/game)

include(cmake/packaging_texts.cmake)
install(FILES ${DESKTOP_FILE} DESTINATION share/applications)
# The .non and .nonpack types the desktop entry opens.
install(FILES packaging/${TESSERAM_APP_ID}.xml DESTINATION share/mime/packages)
install(FILES ${GAME_ASSET_DIR}/icon.png DESTINATION share/icons/hicolor/64x64/apps RENAME tesseram.png)
install(FILES ${LARGE_ICON} DESTINATION share/icons/hicolor/256x256/apps RENAME tesseram.png)

install(FILES ${METAINFO_FILE} DESTINATION share/metainfo)

# The manual page, compressed as Debian keeps them when gzip is at hand.
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/tesseram.6.gz)
  add_custom_command(
    OUTPUT ${MAN_PAGE}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/tesseram.6 > ${MAN_PAGE}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/tesseram.6
    COMMENT "Compressing the manual page")
  add_custom_target(man_page ALL DEPENDS ${MAN_PAGE})
  # ./play.sh builds the game alone; the install after it needs the page too.
  add_dependencies(tesseram man_page)
else()
  set(MAN_PAGE ${CMAKE_SOURCE_DIR}/packaging/tesseram.6)
endif()
install(FILES ${MAN_PAGE} DESTINATION share/man/man6)

# The .deb: build/tesseram_VERSION_ARCH.deb. Its library dependencies are
# computed by dpkg-shlibdeps; the font and the soundfont the game opens at run
# time are named here. The game wants a bold Japanese face (Noto Sans CJK has
# one); any Japanese face serves, emboldened.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesseram)
set(CPACK_PACKAGE_VERSION 0.50)
set(CPACK_PACKAGE_CONTACT "${TESSERAM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nonogram puzzle game with a puzzle editor")
set(CPACK_PACKAGE_DESCRIPTION
  "Tesseram (テッセラム) is a nonogram game: fill the cells of a square grid of
5, 10, 15 or 20 cells a side until every row and column matches its clue
numbers, and the finished grid is a picture. Two built-in categories of 20
puzzles, a third of puzzles made in the game's editor, a 30-minute limit,
keyboard and game controller, music and sound effects. The game speaks
Japanese and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont-gothic, timgm6mb-soundfont")
include(CPack)

# The packaging tests join the others when the test suite is built.
if(TESSERAM_BUILD_TESTS)
  include(cmake/packaging_tests.cmake)
endif()
