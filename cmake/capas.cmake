# The program's libraries are layered and linked one way only, a folder each (a file's path says its library).
# The layer map, which folders make each library and which libraries each may see, is written in one place,
# tests/capas/inclusiones.cmake, where the layer check holds every include and the build's links to it.
#
# tarvelin_sin_widgets() marks a library that must never see a widget: a Qt Widgets include in it fails to
# build, and tarvelin_comprobar_sin_widgets() (called once every library exists) fails the configuration when
# anything it links, directly or not, is Qt Widgets or a library that uses it.

function(tarvelin_sin_widgets objetivo)
  set(carpeta ${PROJECT_BINARY_DIR}/sin_widgets/${objetivo})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sin_widgets/QtWidgets/qtwidgetsglobal.h.in
                 ${carpeta}/QtWidgets/qtwidgetsglobal.h @ONLY)
  target_include_directories(${objetivo} BEFORE PRIVATE ${carpeta})
  set_property(GLOBAL APPEND PROPERTY TARVELIN_OBJETIVOS_SIN_WIDGETS ${objetivo})
endfunction()

# `objetivo` and everything it links, directly or not, into `salida` (tests/capas compares the include map with it).
function(tarvelin_enlaces objetivo salida)
  set(vistos "")
  set(pendientes ${objetivo})
  while(pendientes)
    list(POP_FRONT pendientes actual)
    if(actual IN_LIST vistos OR NOT TARGET ${actual})
      continue()
    endif()
    list(APPEND vistos ${actual})
    get_target_property(tipo ${actual} TYPE)
    set(directos "")
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(directos ${actual} LINK_LIBRARIES)
    endif()
    get_target_property(interfaz ${actual} INTERFACE_LINK_LIBRARIES)
    foreach(d IN LISTS directos interfaz)
      if(d AND NOT d MATCHES "NOTFOUND$" AND NOT d MATCHES "^\\$<")
        list(APPEND pendientes ${d})
      endif()
    endforeach()
  endwhile()
  set(${salida} ${vistos} PARENT_SCOPE)
endfunction()

function(tarvelin_comprobar_sin_widgets)
  get_property(objetivos GLOBAL PROPERTY TARVELIN_OBJETIVOS_SIN_WIDGETS)
  foreach(objetivo IN LISTS objetivos)
    tarvelin_enlaces(${objetivo} enlaces)
    foreach(prohibido Qt6::Widgets Qt::Widgets tarvelin_widgets tarvelin_windows)
      if(prohibido IN_LIST enlaces)
        message(FATAL_ERROR "${objetivo} no usa widgets: no puede enlazar ${prohibido}")
      endif()
    endforeach()
  endforeach()
endfunction()
