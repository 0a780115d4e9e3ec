# The game's texts: make-texts reads the translations in po/ (the template and
# every PO file there, one language each, named by its code: Japanese first,
# English second, then the others by name) and writes the table behind TextOf,
# failing the build when a PO file leaves a message out. A new po/xx.po is a
# new language: the glob below finds it, and the count of languages is written
# here, at configure time, into generated/languages.h so that every target sees
# it without waiting for a build step (the table checks it again).
set(TESSERAM_PO_TEMPLATE ${CMAKE_SOURCE_DIR}/po/tesseram.pot)
file(GLOB TESSERAM_OTHER_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
list(SORT TESSERAM_OTHER_PO_FILES)
list(REMOVE_ITEM TESSERAM_OTHER_PO_FILES ${CMAKE_SOURCE_DIR}/po/ja.po ${CMAKE_SOURCE_DIR}/po/en.po)
set(TESSERAM_PO_FILES ${CMAKE_SOURCE_DIR}/po/ja.po ${CMAKE_SOURCE_DIR}/po/en.po ${TESSERAM_OTHER_PO_FILES})
list(LENGTH TESSERAM_PO_FILES TESSERAM_LANGUAGE_COUNT)
file(CONFIGURE OUTPUT ${TESSERAM_GENERATED_INCLUDE}/generated/languages.h CONTENT
"// Written by the build (cmake/texts.cmake) from the PO files of po/: edit those, not this.
#pragma once
constexpr int LanguageCount = @TESSERAM_LANGUAGE_COUNT@;  // a language per PO file
" @ONLY)

add_executable(make-texts tools/texts/make_texts.cpp tools/texts/po_catalogue.cpp)
target_include_directories(make-texts PRIVATE ${CMAKE_SOURCE_DIR})

set(TEXT_TABLE ${CMAKE_BINARY_DIR}/generated/text_table.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${TEXT_TABLE}
  COMMAND make-texts ${TEXT_TABLE} ${TESSERAM_PO_TEMPLATE} ${TESSERAM_PO_FILES}
  DEPENDS make-texts ${TESSERAM_PO_TEMPLATE} ${TESSERAM_PO_FILES}
  COMMENT "Making the table of texts from po/")
# The game and the atlas tool both compile the table: it is made once, first.
add_custom_target(text_table DEPENDS ${TEXT_TABLE})
target_sources(tesseram_puzzle PRIVATE ${TEXT_TABLE})
add_dependencies(tesseram_puzzle text_table)
