# velk_add_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <seconds>] [COST <seconds>] [PARTS <n>]
#               [NO_TEST])
# One Qt Test program per area, run by ctest on the offscreen platform. A test may include from any layer and from
# tests/ (fixtures, helpers), written from the source folder like the program's includes; it links what it uses.
# COST: the run time of a long program on an idle machine, so that ctest starts it first; NO_TEST: the program
# only, for an area that adds its ctest entries itself. PARTS: a long program that mostly waits runs as n ctest
# entries side by side (<name>_part<k>), each with every n-th of its test cases (cmake/run_test_part.py).
# velk_test_path(<test> <definition> <path>): a path inside the project handed to a test program as a definition,
# written relative to the program's folder (made whole by VelkTestPath in tests/support/TestPaths.h): an absolute
# path would make the tests of every clone compile differently.
function(velk_test_path test definition path)
  target_compile_definitions(${test} PRIVATE
    ${definition}="$<PATH:RELATIVE_PATH,${path},$<TARGET_FILE_DIR:${test}>>")
endfunction()

# The parts of a long test program are started through a small script.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(velk_add_test name)
  cmake_parse_arguments(T "NO_TEST" "TIMEOUT;COST;PARTS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set(pch CORE)
  foreach(library ${T_LIBS})
    if(library MATCHES "^(velk_ui.*|velk_app|velk_test_ui|Qt6::Widgets)$")
      set(pch WIDGETS)
    endif()
  endforeach()
  velk_use_pch(${name} ${pch})
  if(T_NO_TEST)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(entries ${name})
  if(T_PARTS)
    set(entries)
    math(EXPR last "${T_PARTS} - 1")
    foreach(part RANGE ${last})
      add_test(NAME ${name}_part${part}
               COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/cmake/run_test_part.py" $<TARGET_FILE:${name}>
                       ${part} ${T_PARTS})
      list(APPEND entries ${name}_part${part})
    endforeach()
    if(T_COST)
      math(EXPR T_COST "(${T_COST} + ${T_PARTS} - 1) / ${T_PARTS}")
    endif()
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  # No test stores downloads in the log archive of the user who runs it: a test that uses the archive names its
  # own in VELKQVT_ARCHIVE.
  set_tests_properties(${entries} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELKQVT_ARCHIVE=off")
  if(T_COST)
    set_tests_properties(${entries} PROPERTIES COST ${T_COST})
  endif()
endfunction()
