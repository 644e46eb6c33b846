# drenvik_add_document(TARGET DOCUMENT FILE [FILES FILE...] [PREFIX PATH] [AS_SOURCE])
#
# A QML document and the files beside it, embedded under PREFIX ("/" unless
# given), each at its own file name (qrc:/mainc.qml for the program's own),
# in a library that every program linking it registers: the document compiled
# ahead of time for the Qt it is built with. The call names the files, for Qt
# 5 and Qt 6 alike. AS_SOURCE embeds the document as it is, compiled when it
# is loaded (Qt 5 compiles ahead of time only one document list a folder).
function(drenvik_add_document target)
  cmake_parse_arguments(arg "AS_SOURCE" "DOCUMENT;PREFIX" "FILES" ${ARGN})
  if(NOT arg_PREFIX)
    set(arg_PREFIX /)
  endif()
  get_filename_component(document ${arg_DOCUMENT} ABSOLUTE)
  set(files)
  foreach(file ${arg_FILES})
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND files ${path})
  endforeach()

  if(QT_VERSION_MAJOR EQUAL 5 OR arg_AS_SOURCE)
    # The toolkit's resource compilers read a resource list: written here,
    # once, from the files named.
    set(entries)
    foreach(path ${document} ${files})
      get_filename_component(name ${path} NAME)
      string(APPEND entries "    <file alias=\"${name}\">${path}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT
         "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"${arg_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
    if(arg_AS_SOURCE)
      qt_add_resources(sources ${qrc})
    else()
      qtquick_compiler_add_resources(sources ${qrc})
    endif()
    # Objects, so that the resources and the compiled document register
    # themselves in every program that links them.
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC Qt::Core Qt::Qml)
    return()
  endif()

  # Qt 6 compiles documents that belong to a QML module; this one is a module
  # of its own, without a plugin, its files at the prefix rather than under
  # the module's path.
  foreach(path ${document} ${files})
    get_filename_component(name ${path} NAME)
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  string(MAKE_C_IDENTIFIER ${target} uri)
  qt_add_qml_module(${target} URI Drenvik.${uri} VERSION 1.0 NO_PLUGIN
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/Drenvik/${uri})
  qt_target_qml_sources(${target} PREFIX ${arg_PREFIX} QML_FILES ${document} RESOURCES ${files})
  target_link_libraries(${target} PUBLIC Qt::Core Qt::Qml)
endfunction()
