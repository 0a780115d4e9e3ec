# The desktop entry and the metainfo file in every language of po/: the
# Packaging* messages of each PO file (all but English, the source language)
# are taken without their msgctxt into build/packaging/po/, and msgfmt fills
# the translations into the two templates of packaging/.
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGGREP msggrep REQUIRED)
set(PACKAGING_PO_DIR ${CMAKE_BINARY_DIR}/packaging/po)
file(MAKE_DIRECTORY ${PACKAGING_PO_DIR})
set(PACKAGING_LINGUAS "")
set(PACKAGING_PO_FILES "")
foreach(po ${TESSERAM_PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  if(NOT language STREQUAL "en")
    string(APPEND PACKAGING_LINGUAS "${language}\n")
    list(APPEND PACKAGING_PO_FILES ${PACKAGING_PO_DIR}/${language}.po)
    add_custom_command(
      OUTPUT ${PACKAGING_PO_DIR}/${language}.po
      COMMAND sh -c "'${MSGGREP}' -J -E -e '^Packaging' '${po}' | sed '/^msgctxt /d' > '${PACKAGING_PO_DIR}/${language}.po'"
      DEPENDS ${po}
      VERBATIM)
  endif()
endforeach()
file(WRITE ${PACKAGING_PO_DIR}/LINGUAS.new "${PACKAGING_LINGUAS}")
file(COPY_FILE ${PACKAGING_PO_DIR}/LINGUAS.new ${PACKAGING_PO_DIR}/LINGUAS ONLY_IF_DIFFERENT)

set(DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${TESSERAM_APP_ID}.desktop)
add_custom_command(
  OUTPUT ${DESKTOP_FILE}
  COMMAND ${MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/packaging/${TESSERAM_APP_ID}.desktop.in
          -d ${PACKAGING_PO_DIR} -o ${DESKTOP_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${TESSERAM_APP_ID}.desktop.in ${PACKAGING_PO_FILES}
          ${PACKAGING_PO_DIR}/LINGUAS
  COMMENT "Translating the desktop entry")

# The screenshot address first (configure_file), then the translations.
set(METAINFO_TEMPLATE ${CMAKE_BINARY_DIR}/packaging/${TESSERAM_APP_ID}.metainfo.xml.in)
set(METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${TESSERAM_APP_ID}.metainfo.xml)
configure_file(packaging/${TESSERAM_APP_ID}.metainfo.xml.in ${METAINFO_TEMPLATE} @ONLY)
add_custom_command(
  OUTPUT ${METAINFO_FILE}
  COMMAND ${MSGFMT} --xml --template=${METAINFO_TEMPLATE} -d ${PACKAGING_PO_DIR} -o ${METAINFO_FILE}
  DEPENDS ${METAINFO_TEMPLATE} ${PACKAGING_PO_FILES} ${PACKAGING_PO_DIR}/LINGUAS
  COMMENT "Translating the metainfo file")
add_custom_target(packaging_texts ALL DEPENDS ${DESKTOP_FILE} ${METAINFO_FILE})
