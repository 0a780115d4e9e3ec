# The game's texts: make-texts reads the translations in po/ (a template and a
# PO file per language, Japanese first, in the order of the Language enum) and
# writes the table behind TextOf, failing the build when a PO file leaves a
# message out.
set(TESSERAM_PO_TEMPLATE ${CMAKE_SOURCE_DIR}/po/tesseram.pot)
set(TESSERAM_PO_FILES ${CMAKE_SOURCE_DIR}/po/ja.po ${CMAKE_SOURCE_DIR}/po/en.po)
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
