# One library per layer (cmake/layers.txt names the layers and what each may include).
#
# Includes are written from the source folder ("hardware/serial/COMPort.h"), yet no library hands the whole source
# folder to those that link it: each library gets an include folder of its own below the build folder, holding
# links to its own source folders and files only. Whoever links the library sees those and nothing else, so an
# include of a layer the target does not link fails to compile. A library links PUBLIC what its headers include and
# PRIVATE what only its sources use, so a layer below that is no longer passed on (a "!" in the table) stays out of
# sight above. The include check (tests/layers, test_layers) holds the includes against the table; test_layers_compiler
# asks the compiler which headers each library's files find and holds those against the same table.

# velk_layer_sources(<variable> <folder> [RECURSE]): the headers, sources and forms of a folder, found anew when a
# file is added or removed.
function(velk_layer_sources variable folder)
  set(mode GLOB)
  if("RECURSE" IN_LIST ARGN)
    set(mode GLOB_RECURSE)
  endif()
  file(${mode} files CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp" "${folder}/*.ui")
  list(SORT files)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# velk_add_layer_library(<target> SOURCES <files...> PLACES <paths...> [PUBLIC <libraries...>] [PRIVATE <libraries...>]):
# a static library of the given files, or an interface library while they are headers that need no compiling (a
# layer folder that holds only its interface, or nothing yet). PLACES: the folders and files, relative to the source
# folder, that those who link the target may include. PUBLIC: what the library's headers include; PRIVATE: what only
# its sources include.
function(velk_add_layer_library target)
  cmake_parse_arguments(L "" "" "SOURCES;PLACES;PUBLIC;PRIVATE" ${ARGN})
  set(compiled FALSE)
  foreach(file ${L_SOURCES})
    if(file MATCHES "\\.(cpp|ui)$")
      set(compiled TRUE)
    endif()
  endforeach()
  if(NOT compiled)
    foreach(file ${L_SOURCES})
      file(STRINGS "${file}" qobject REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(qobject)
        set(compiled TRUE)
      endif()
    endforeach()
  endif()

  if(compiled)
    add_library(${target} STATIC ${L_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${L_SOURCES})
    set(scope INTERFACE)
    # A header that gains a QObject makes this a compiled library: look again when one changes.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${L_SOURCES})
  endif()

  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(place ${L_PLACES})
    get_filename_component(parent "${root}/${place}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${place}" "${root}/${place}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
  target_link_libraries(${target} ${scope} ${L_PUBLIC})
  if(compiled)
    target_link_libraries(${target} PRIVATE ${L_PRIVATE})
    set(pch CORE)
    foreach(library ${L_PUBLIC} ${L_PRIVATE})
      if(library MATCHES "^(Qt6::Widgets|velk_ui_.*)$")
        set(pch WIDGETS)
      endif()
    endforeach()
    velk_use_pch(${target} ${pch})
  endif()
endfunction()
