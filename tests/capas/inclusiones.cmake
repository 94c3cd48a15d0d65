# Run as `cmake -DFUENTES=<src folder> -DOBJETIVOS=<a,b,...> -DENLACES_<objetivo>=<a,b,...> -P inclusiones.cmake`
# (tests/capas/CMakeLists.txt passes the build's libraries and what each links, directly or not).
#
# Each folder of src belongs to one library, and a file includes only headers of its own library and of those it
# links. The link alone does not hold that line: a header of a library above compiles wherever it is included,
# and a rule that only uses one of its types, enums or inline functions never fails to link. So every include in
# src is resolved as the compiler does (a quoted name first beside the including file, then from src) and the
# library of the header found must be one the includer may see. A header outside src (tests, benchmarks) is
# never included; a file in a folder missing from the map below fails too, so a new folder is placed in the map
# before it is used. A failure names the file, the line and the libraries it may include.
cmake_minimum_required(VERSION 3.25)

# The layer map of the program, written here only (cmake/capas.cmake and src/CMakeLists.txt point to it): each
# library and its folders under src. A folder inside another library's folder belongs to its own library:
# platform/widgets is not the base's.
set(CARPETAS_tarvelin_base      platform)                # services with no widget, on QtCore and QtGui
set(CARPETAS_tarvelin_widgets   platform/widgets)        # windows, controls and dialogs, on QtWidgets
set(CARPETAS_tarvelin_recursos  resources)               # the pictures the program draws
set(CARPETAS_tarvelin_logic     logic)                   # rules, file formats, codes, the postmark drawing
set(CARPETAS_tarvelin_engine    simulator/engine)        # the simulator's state and step
set(CARPETAS_tarvelin_pantallas simulator/displays)      # the simulator's screen painters
set(CARPETAS_tarvelin_windows   app collections games simulator/window)  # every window of the program
set(CARPETAS_tarvelin           main.cpp)                # the program
#
# The libraries whose headers each may include: itself and everything it links, directly or not
# (cmake/capas.cmake). The build's own links are compared with these, so the two cannot drift apart.
set(VE_tarvelin_base      tarvelin_base)
set(VE_tarvelin_widgets   tarvelin_base tarvelin_widgets)
set(VE_tarvelin_recursos  tarvelin_base tarvelin_recursos)
set(VE_tarvelin_logic     tarvelin_base tarvelin_recursos tarvelin_logic)
set(VE_tarvelin_engine    tarvelin_base tarvelin_engine)
set(VE_tarvelin_pantallas tarvelin_base tarvelin_recursos tarvelin_logic tarvelin_engine tarvelin_pantallas)
set(VE_tarvelin_windows   tarvelin_base tarvelin_recursos tarvelin_logic tarvelin_engine tarvelin_pantallas
                          tarvelin_widgets tarvelin_windows)
set(VE_tarvelin           tarvelin_base tarvelin_recursos tarvelin_logic tarvelin_engine tarvelin_pantallas
                          tarvelin_widgets tarvelin_windows tarvelin)

get_filename_component(FUENTES "${FUENTES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${FUENTES}")
  message(FATAL_ERROR "FUENTES no es una carpeta: '${FUENTES}'")
endif()

# The map above against the build: the same libraries, each seeing what it links.
get_cmake_property(variables VARIABLES)
list(FILTER variables INCLUDE REGEX "^CARPETAS_")
list(TRANSFORM variables REPLACE "^CARPETAS_" "")
set(bibliotecas ${variables})
list(SORT bibliotecas)
string(REPLACE "," ";" objetivos "${OBJETIVOS}")
list(SORT objetivos)
if(NOT bibliotecas STREQUAL objetivos)
  list(JOIN bibliotecas ", " en_mapa)
  list(JOIN objetivos ", " en_compilacion)
  message(FATAL_ERROR "El mapa de capas no tiene las bibliotecas de la compilación:\n"
                      "  mapa:        ${en_mapa}\n  compilación: ${en_compilacion}")
endif()
foreach(b IN LISTS bibliotecas)
  string(REPLACE "," ";" reales "${ENLACES_${b}}")
  set(mapa ${VE_${b}})
  list(SORT reales)
  list(SORT mapa)
  if(NOT mapa STREQUAL reales)
    list(JOIN mapa ", " mapa)
    list(JOIN reales ", " reales)
    message(FATAL_ERROR "El mapa de capas deja a ${b} ver ${mapa}, pero enlaza ${reales}")
  endif()
endforeach()

# The library of a path relative to src (the longest folder of the map that holds it), or "" when none does.
function(biblioteca_de ruta salida)
  set(mejor "")
  set(largo_mejor -1)
  foreach(b IN LISTS bibliotecas)
    foreach(carpeta IN LISTS CARPETAS_${b})
      string(LENGTH "${carpeta}" largo)
      if((ruta STREQUAL carpeta OR ruta MATCHES "^${carpeta}/") AND largo GREATER largo_mejor)
        set(mejor ${b})
        set(largo_mejor ${largo})
      endif()
    endforeach()
  endforeach()
  set(${salida} "${mejor}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/inclusiones_resueltas.cmake)

file(GLOB_RECURSE archivos RELATIVE "${FUENTES}" "${FUENTES}/*.h" "${FUENTES}/*.cpp")
list(SORT archivos)
set(revisados 0)
set(resueltas 0)
set(fallos "")
foreach(archivo IN LISTS archivos)
  biblioteca_de("${archivo}" propia)
  if(NOT propia)
    list(APPEND fallos "src/${archivo}: su carpeta no es de ninguna biblioteca del mapa")
    continue()
  endif()
  math(EXPR revisados "${revisados} + 1")
  inclusiones_resueltas("${FUENTES}" "${archivo}" inclusiones)
  foreach(inclusion IN LISTS inclusiones)
    math(EXPR resueltas "${resueltas} + 1")
    string(REGEX MATCH "^([0-9]+)\\|([^|]*)\\|(.*)$" _ "${inclusion}")
    set(donde "src/${archivo}:${CMAKE_MATCH_1}: ${CMAKE_MATCH_3}")
    set(cabecera "${CMAKE_MATCH_2}")
    string(FIND "${cabecera}" "${FUENTES}/" dentro)
    if(NOT dentro EQUAL 0)
      list(APPEND fallos "${donde} (fuera de src)")
      continue()
    endif()
    file(RELATIVE_PATH relativa "${FUENTES}" "${cabecera}")
    biblioteca_de("${relativa}" suya)
    if(NOT suya)
      list(APPEND fallos "${donde} (src/${relativa} no es de ninguna biblioteca)")
    elseif(NOT suya IN_LIST VE_${propia})
      list(JOIN VE_${propia} ", " vistas)
      list(APPEND fallos "${donde} (src/${relativa} es de ${suya}: ${propia} solo ve ${vistas})")
    endif()
  endforeach()
endforeach()

if(revisados EQUAL 0 OR resueltas EQUAL 0)
  message(FATAL_ERROR "nada revisado bajo ${FUENTES}: ${revisados} archivos, ${resueltas} cabeceras nuestras")
endif()
list(LENGTH fallos n)
if(n GREATER 0)
  list(JOIN fallos "\n  " lista)
  message(FATAL_ERROR "Cada archivo incluye solo cabeceras de su biblioteca y de las que enlaza:\n  ${lista}")
endif()
message(STATUS "${revisados} archivos revisados, ${resueltas} cabeceras nuestras incluidas, todas de su capa")
