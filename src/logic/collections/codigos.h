#pragma once
// Item codes: the seven letters A to J that name one item of a loaded collection, made from the item's seed
// byte in the collection file and its number, and the rules by which a typed code makes an item owned.
// The code boxes, the focus advance and the hand-over are the collection windows' own; they call these.
#include "logic/collections/archivo_coleccion.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace colecciones {

// The number V of item n (1..16) with seed b: b x 10000 + n x 100 plus the sum of the digits of that sum.
// It is the value stored in Numeros_cuños / Numeros_cromos.
int32_t Numero_regalo(uint8_t semilla, int item);
// The item's Codigo_regalo (seed 7 item 3 -> "AAHADBA"; seed 254 item 16 -> "CFEBGBI"; seed 0 item 1 -> "AABABAA").
QString Codigo_regalo(uint8_t semilla, int item);

// Codigo_tecleado from the seven code boxes: their texts joined in order and upper-cased on the code page.
QString Codigo_tecleado_de(const QStringList& cajas);
// Well formed: exactly seven characters, none before "A" nor after "J" by character code.
bool codigoBienFormado(const QString& codigo);
// The item a well-formed code names: 10 x (letter 4) + (letter 5), each letter counted from "A" = 0.
// 0 when the code is not well formed. It can be outside 1..16.
int itemDelCodigo(const QString& codigo);

// Valida_datos's match rule without side effects: the item n (1..16) whose stored code equals the typed code
// exactly, or 0 when the code is not well formed, names no item 1..16, or differs from the item's code
// (with no collection loaded the codes are empty and every code gives 0).
int itemValidado(const QString& codigoTecleado, const std::array<QString, 17>& codigos);

// Valida_datos of a collection window, in the order the window must follow:
//   1. int n = itemValidado(Module1().Codigo_tecleado, <kind's codes>)   // 0: nothing at all happens
//   2. escribirMarcaPoseido(tipo, n);   // into the kind's own loaded file only (see archivo_coleccion.h)
//   3. Module1().<kind>_poseidos[n] = true;
//   4. the window redraws its checklist view.
// The mark is written before the flag is set, so that no item shows as owned that its file does not hold: when
// step 2 raises, nothing has changed in memory or on disk, and the window tells the player.
// Steps 1 to 3 on the collections' program-wide values: returns n (0 when the code is ignored) having set the owned
// flag; raises what step 2 raises, with the flag unchanged.
int Valida_datos_marca(TipoColeccion tipo, EstadoColecciones& estado);

}  // namespace colecciones
