# Run as `cmake -DFUENTES=<src folder> -P cabeceras_principal.cmake`. Below the main window (the collections, the
# games, the simulator, anything in src but the main window's own folder and main.cpp) a file reaches the main
# window only through its small headers: the entry interface, the registry (with the simulator's opener), the
# program-wide record and the mission windows' code reader and editors' top (the rules of all of these are in
# src/logic, which any window may include). Any other header of the main window's folder included from there
# fails this test, naming the file and the line.
#
# The main window's folder, relative to src, and the headers of it that other folders may include (relative to that
# folder; a `*` stands for any file name):
set(CARPETA_PRINCIPAL app)
set(PERMITIDAS entrada_form1.h ventanas.h module1.h mision/*)

get_filename_component(FUENTES "${FUENTES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${FUENTES}")
  message(FATAL_ERROR "FUENTES no es una carpeta: '${FUENTES}'")
endif()

set(patrones "")
foreach(p IN LISTS PERMITIDAS)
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
  file(STRINGS "${FUENTES}/${archivo}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${CARPETA_PRINCIPAL}/")
  foreach(linea IN LISTS lineas)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]${CARPETA_PRINCIPAL}/([^\">]*)[\">].*$" "\\1" cabecera
           "${linea}")
    set(permitida FALSE)
    foreach(patron IN LISTS patrones)
      if(cabecera MATCHES "${patron}")
        set(permitida TRUE)
        break()
      endif()
    endforeach()
    if(NOT permitida)
      list(APPEND fallos "${archivo}: ${linea}")
    endif()
  endforeach()
endforeach()

if(revisados EQUAL 0)
  message(FATAL_ERROR "ningún archivo revisado bajo ${FUENTES}")
endif()
list(LENGTH fallos n)
if(n GREATER 0)
  list(JOIN fallos "\n  " lista)
  message(FATAL_ERROR "Fuera de src/${CARPETA_PRINCIPAL} solo se incluyen sus cabeceras pequeñas "
                      "(${PERMITIDAS}):\n  ${lista}")
endif()
message(STATUS "${revisados} archivos revisados, ninguno incluye más de la ventana principal")
