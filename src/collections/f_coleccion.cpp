/*
 * Builds the die-stamp collection window: a VentanaColeccion named F_Coleccion, of kind Cuños.
 */
#include "collections/f_coleccion.h"

F_Coleccion::F_Coleccion() : VentanaColeccion(QStringLiteral("F_Coleccion"), colecciones::TipoColeccion::Cuños) {}
