# The engine's inside stays in the engine's folder. Its private headers (the core, motor_p.h, and the accessor to
# it, motor_interno.h) are included only by the engine's own files, the tests and the benchmarks: every other
# source folder is a window's, which goes through the engine's public face (motor.h). motor.h has to show the core
# to the compiler (it is the engine's private base), and the compiler lets a C-style cast reach a private base and
# lets any file define the friend Puerta_nucleo, so outside the engine's folder no source names the core
# (Nucleo_K5193), the friend (Puerta_nucleo) or the accessor (Interno), save the lines below in the simulator
# window's header, which befriend the tests' accessor. Run with cmake -DRAIZ=<source folder> -P
# motor_privado.cmake; a source that includes either header or names one of them fails it.
cmake_policy(SET CMP0057 NEW)   # if(... IN_LIST ...)

file(GLOB_RECURSE privado "${RAIZ}/src/*/motor_p.h")
list(LENGTH privado cuantos)
if(NOT cuantos EQUAL 1)
  message(FATAL_ERROR "expected one motor_p.h under src, found ${cuantos}: ${privado}")
endif()
get_filename_component(carpeta_motor "${privado}" DIRECTORY)

# The lines allowed to name the core, exactly as written (leading and trailing blanks aside), and their file.
set(ventana_permitida "src/simulator/window/f_k5193.h")
set(lineas_permitidas
  "class Nucleo_K5193\;"
  "friend simulador::Nucleo_K5193& Interno(F_K5193& k)\;")

file(GLOB_RECURSE fuentes "${RAIZ}/src/*.h" "${RAIZ}/src/*.cpp")
set(culpables "")
foreach(fuente IN LISTS fuentes)
  string(FIND "${fuente}" "${carpeta_motor}/" dentro)
  if(dentro EQUAL 0)
    continue()
  endif()
  file(RELATIVE_PATH relativa "${RAIZ}" "${fuente}")
  file(STRINGS "${fuente}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?motor_(p|interno)\\.h[\">]")
  if(lineas)
    list(APPEND culpables "${relativa} (includes a private header)")
  endif()
  file(STRINGS "${fuente}" nombran REGEX "Nucleo_K5193|Puerta_nucleo|(^|[^A-Za-z0-9_])Interno[ \t]*\\(")
  foreach(linea IN LISTS nombran)
    string(STRIP "${linea}" linea)
    if(relativa STREQUAL ventana_permitida AND linea IN_LIST lineas_permitidas)
      continue()
    endif()
    string(REPLACE ";" "" mostrada "${linea}")   # a list item cannot hold one
    list(APPEND culpables "${relativa} (names the core: ${mostrada})")
  endforeach()
endforeach()

if(culpables)
  list(JOIN culpables ", " lista)
  message(FATAL_ERROR "the engine's inside is reached outside the engine: ${lista}")
endif()
list(LENGTH fuentes leidas)
message(STATUS "the engine's inside stays in the engine (${leidas} sources read)")
