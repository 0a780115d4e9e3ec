# tesseram_layer(NAME SEES folder... SOURCES glob...): an object library whose
# only include directory is a root under the build tree holding links to the
# folders it may include. "platform-api" stands for the platform's declaration
# headers alone (platform/*.h), without the implementations beside them.
# Tools and tests include the whole source tree instead.
set(TESSERAM_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# tesseram_layer_root(NAME folder...) makes the include root alone, for a
# library that is not an object layer (the sound engine, which tools link).
function(tesseram_layer_root name)
  set(root ${TESSERAM_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  # The headers the build writes are seen by every layer.
  file(CREATE_LINK ${TESSERAM_GENERATED_INCLUDE}/generated ${root}/generated SYMBOLIC)
  foreach(folder ${ARGN})
    if(folder STREQUAL "platform-api")
      file(MAKE_DIRECTORY ${root}/platform)
      file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.h)
      foreach(header ${headers})
        get_filename_component(file ${header} NAME)
        file(CREATE_LINK ${header} ${root}/platform/${file} SYMBOLIC)
      endforeach()
    else()
      # A room of a layer (scenes/play) is linked alone, under its parent's name.
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(tesseram_layer name)
  cmake_parse_arguments(LAYER "" "" "SEES;SOURCES" ${ARGN})
  set(root ${TESSERAM_LAYER_ROOTS}/${name})
  tesseram_layer_root(${name} ${LAYER_SEES})
  set(sources)
  foreach(pattern ${LAYER_SOURCES})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern})
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PRIVATE ${root})
  # The game's own code also keeps free of shadowed names and silent narrowing.
  target_compile_options(${name} PRIVATE -Wshadow -Wconversion)
endfunction()
