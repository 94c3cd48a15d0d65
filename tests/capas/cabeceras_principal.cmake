# Run as `cmake -DFUENTES=<src folder> -P cabeceras_principal.cmake`. Below the main window (the collections, the
# games, the simulator, anything in src but the main window's own folder and main.cpp) a file reaches the main
# window only through its small headers: the entry interface, the registry (with the simulator's opener), the
# program-wide record and the mission windows' code reader and editors' top (the rules of all of these are in
# src/logic, which any window may include). Any other header of the main window's folder included from there
# fails this test, naming the file and the line; an include is followed to the header it reaches, so a relative
# path ("../../app/form1.h") counts as well, and src/logic/app is not the main window's folder.
#
# The main window's folder, relative to src, and the headers of it that other folders may include (relative to that
# folder; a `*` stands for any file name):
set(CARPETA_PRINCIPAL app)
set(PERMITIDAS entrada_form1.h ventanas.h module1.h mision/*)

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/inclusiones_resueltas.cmake)

get_filename_component(FUENTES "${FUENTES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${FUENTES}")
  message(FATAL_ERROR "FUENTES no es una carpeta: '${FUENTES}'")
endif()
set(principal "${FUENTES}/${CARPETA_PRINCIPAL}")

# The list names what is there: a folder with no file or a name that matches none would let this test pass while
# it checks nothing.
file(GLOB_RECURSE propias "${principal}/*.h")
if(NOT IS_DIRECTORY "${principal}" OR NOT propias)
  message(FATAL_ERROR "src/${CARPETA_PRINCIPAL} no es una carpeta con cabeceras")
endif()
set(patrones "")
foreach(p IN LISTS PERMITIDAS)
  file(GLOB existentes "${principal}/${p}")
  if(NOT existentes)
    message(FATAL_ERROR "PERMITIDAS nombra src/${CARPETA_PRINCIPAL}/${p}, que no existe")
  endif()
  string(REPLACE "." "\\." p "${p}")
  string(REPLACE "*" "[^/]*" p "${p}")
  list(APPEND patrones "^${p}$")
endforeach()

file(GLOB_RECURSE archivos RELATIVE "${FUENTES}" "${FUENTES}/*.h" "${FUENTES}/*.cpp")
list(SORT archivos)
set(revisados 0)
set(fallos "")
foreach(archivo IN LISTS archivos)
  if(archivo MATCHES "^${CARPETA_PRINCIPAL}/" OR archivo STREQUAL "main.cpp")
    continue()
  endif()
  math(EXPR revisados "${revisados} + 1")
  inclusiones_resueltas("${FUENTES}" "${archivo}" inclusiones)
  foreach(inclusion IN LISTS inclusiones)
    string(REGEX MATCH "^([0-9]+)\\|([^|]*)\\|(.*)$" _ "${inclusion}")
    set(linea "${CMAKE_MATCH_1}")
    set(texto "${CMAKE_MATCH_3}")
    file(RELATIVE_PATH cabecera "${principal}" "${CMAKE_MATCH_2}")
    if(cabecera MATCHES "^\\.\\./")
      continue()  # not the main window's
    endif()
    set(permitida FALSE)
    foreach(patron IN LISTS patrones)
      if(cabecera MATCHES "${patron}")
        set(permitida TRUE)
        break()
      endif()
    endforeach()
    if(NOT permitida)
      list(APPEND fallos "src/${archivo}:${linea}: ${texto}")
    endif()
  endforeach()
endforeach()

if(revisados EQUAL 0)
  message(FATAL_ERROR "ningún archivo revisado bajo ${FUENTES}")
endif()
list(LENGTH fallos n)
if(n GREATER 0)
  list(JOIN fallos "\n  " lista)
  list(JOIN PERMITIDAS ", " permitidas)
  message(FATAL_ERROR "Fuera de src/${CARPETA_PRINCIPAL} solo se incluyen sus cabeceras pequeñas "
                      "(${permitidas}):\n  ${lista}")
endif()
message(STATUS "${revisados} archivos revisados, ninguno incluye más de la ventana principal")
