#pragma once
// The hand-over of an item code, shared by the games' prize awards and the simulator's award of three codes:
// the giver types the item's seven letters into the collection window's code boxes and presses its VALIDAR
// button, whose own validation marks the item owned in memory, redraws the checklist and writes the owned mark
// into the collection file.
//
// The window is shown (state normal, brought to the front) before the letters go in, so the player sees the
// prize arrive; the validation itself never depends on the window being on screen or on the keyboard focus.
#include "logic/collections/archivo_coleccion.h"

#include <QString>

class VentanaColeccion;

// Types `codigo` letter by letter into ventana.Text1(0..6) (each letter runs that box's Change at once) and
// presses ventana.C_validar (its Click runs at once, before this returns).
void Entrega_codigo(VentanaColeccion& ventana, const QString& codigo);

// The same for item n (1..16) of the loaded collection of the kind: its code from Codigos_cuños /
// Codigos_cromos, into F_Coleccion or F_Cromos.
void Entrega_codigo(colecciones::TipoColeccion tipo, int item);
