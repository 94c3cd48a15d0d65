# Run as `cmake -DRAIZ=<project folder> -DCLANG_FORMAT=<program> -P cmake/formato.cmake` (the `formato` test,
# tests/CMakeLists.txt).
#
# Every C++ file of src, tests, bench and fuzz is laid out as the project's .clang-format says. The check fails
# naming each file that drifts, with the first places clang-format would change, so a reader sees what to run
# (`clang-format -i <file>`). Tables whose columns carry meaning sit between `// clang-format off` and `on`.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "No se encuentra clang-format ('${CLANG_FORMAT}'): scripts/install-deps lo instala")
endif()

set(ficheros)
foreach(carpeta src tests bench fuzz)
  file(GLOB_RECURSE encontrados "${RAIZ}/${carpeta}/*.cpp" "${RAIZ}/${carpeta}/*.h")
  list(APPEND ficheros ${encontrados})
endforeach()
list(SORT ficheros)
list(LENGTH ficheros total)

# One run over every file: a process per file would take most of the check's time starting up.
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${ficheros}
                WORKING_DIRECTORY "${RAIZ}" RESULT_VARIABLE resultado ERROR_VARIABLE salida OUTPUT_QUIET)
if(resultado EQUAL 0)
  message(STATUS "${total} ficheros siguen .clang-format")
  return()
endif()

# Each message starts with the file's path: "<path>:<line>:<column>: error: ...".
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" lugares "${salida}")
set(desviados)
foreach(lugar IN LISTS lugares)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" f "${lugar}")
  file(RELATIVE_PATH f "${RAIZ}" "${f}")
  list(APPEND desviados "${f}")
endforeach()
list(REMOVE_DUPLICATES desviados)
list(LENGTH desviados cuantos)
list(JOIN desviados "\n  " lista)
string(SUBSTRING "${salida}" 0 3000 muestra)
message("${muestra}\n")
if(cuantos EQUAL 0)
  message(FATAL_ERROR "clang-format no pudo comprobar los ficheros (resultado ${resultado})")
endif()
message(FATAL_ERROR "${cuantos} de ${total} ficheros no siguen .clang-format (clang-format -i <fichero>):\n  ${lista}")
