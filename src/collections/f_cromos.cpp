/*
 * Builds the trading-card collection window: a VentanaColeccion named F_Cromos, of kind Cromos.
 */
#include "collections/f_cromos.h"

F_Cromos::F_Cromos() : VentanaColeccion(QStringLiteral("F_Cromos"), colecciones::TipoColeccion::Cromos) {}
