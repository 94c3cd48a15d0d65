# The engine's private headers (its core, motor_p.h, and the accessor to it, motor_interno.h) are included only by
# the engine's own files, the tests and the benchmarks: every other source folder is a window's, which goes through
# the engine's public face (motor.h). Run with cmake -DRAIZ=<source folder> -P motor_privado.cmake; a source that
# includes either header fails it.
file(GLOB_RECURSE privado "${RAIZ}/src/*/motor_p.h")
list(LENGTH privado cuantos)
if(NOT cuantos EQUAL 1)
  message(FATAL_ERROR "expected one motor_p.h under src, found ${cuantos}: ${privado}")
endif()
get_filename_component(carpeta_motor "${privado}" DIRECTORY)

file(GLOB_RECURSE fuentes "${RAIZ}/src/*.h" "${RAIZ}/src/*.cpp")
set(culpables "")
foreach(fuente IN LISTS fuentes)
  string(FIND "${fuente}" "${carpeta_motor}/" dentro)
  if(dentro EQUAL 0)
    continue()
  endif()
  file(STRINGS "${fuente}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?motor_(p|interno)\\.h[\">]")
  if(lineas)
    file(RELATIVE_PATH relativa "${RAIZ}" "${fuente}")
    list(APPEND culpables "${relativa}")
  endif()
endforeach()

if(culpables)
  list(JOIN culpables ", " lista)
  message(FATAL_ERROR "the engine's private headers are included outside the engine: ${lista}")
endif()
list(LENGTH fuentes leidas)
message(STATUS "motor_p.h and motor_interno.h stay in the engine (${leidas} sources read)")
