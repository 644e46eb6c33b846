# drenvik_add_document(TARGET QRC [AS_SOURCE])
#
# A QML document and the files beside it, listed in a resource list (.qrc),
# embedded in a library that every program linking it registers: the document
# compiled ahead of time for the Qt it is built with, at the address the list
# gives it (qrc:/mainc.qml for the program's own). The resource list is the
# one place that names the files, for Qt 5 and Qt 6 alike. AS_SOURCE embeds
# the document as it is, compiled when it is loaded (Qt 5 compiles ahead of
# time only one list a folder).
function(drenvik_add_document target qrc)
  cmake_parse_arguments(arg "AS_SOURCE" "" "" ${ARGN})
  get_filename_component(qrc ${qrc} ABSOLUTE)
  if(arg_AS_SOURCE)
    qt_add_resources(sources ${qrc})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC Qt::Core Qt::Qml)
    return()
  endif()
  if(QT_VERSION_MAJOR EQUAL 5)
    qtquick_compiler_add_resources(sources ${qrc})
    # Objects, so that the resources and the compiled document register
    # themselves in every program that links them.
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC Qt::Core Qt::Qml)
    return()
  endif()
  # Qt 6 compiles documents that belong to a QML module; this one is a module
  # of its own, without a plugin, its files at the list's prefix rather than
  # under the module's path.
  get_filename_component(qrc_dir ${qrc} DIRECTORY)
  file(READ ${qrc} list)
  string(REGEX MATCH "prefix=\"([^\"]*)\"" found "${list}")
  set(prefix ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "<file[^>]*>[^<]*</file>" entries "${list}")
  set(documents)
  set(files)
  foreach(entry ${entries})
    string(REGEX REPLACE "<file[^>]*>([^<]*)</file>" "\\1" name "${entry}")
    get_filename_component(path ${name} ABSOLUTE BASE_DIR ${qrc_dir})
    if(entry MATCHES "alias=\"([^\"]*)\"")
      set(name ${CMAKE_MATCH_1})
    endif()
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${name})
    if(path MATCHES "\\.qml$")
      list(APPEND documents ${path})
    else()
      list(APPEND files ${path})
    endif()
  endforeach()
  qt_add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  string(MAKE_C_IDENTIFIER ${target} uri)
  qt_add_qml_module(${target} URI Drenvik.${uri} VERSION 1.0 NO_PLUGIN
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/Drenvik/${uri})
  qt_target_qml_sources(${target} PREFIX ${prefix} QML_FILES ${documents} RESOURCES ${files})
  target_link_libraries(${target} PUBLIC Qt::Core Qt::Qml)
endfunction()
