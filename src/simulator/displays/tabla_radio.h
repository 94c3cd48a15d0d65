#pragma once
// The radio table (screen 9): what the last radio report said of every enemy ship, under a title and the time of
// that report. Dibuja_radio clears the surface and draws the frame; Ver_radio prints the report time and the rows
// over it on every tick while the screen is up, without clearing, so the same text printed again changes nothing.
#include "platform/color.h"
#include "simulator/displays/siluetas.h"
#include "simulator/displays/texto_impreso.h"
#include "platform/lienzo.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace simulador {
struct Ventana_K5193;
struct Unidad_enemiga;
}

namespace simulador::radio {

using plataforma::Color;

using plataforma::colores::Amarillo;
using plataforma::colores::Azul;
using plataforma::colores::Cian;
using plataforma::colores::Rojo;
using plataforma::colores::Verde;

// The report's minute of the day as the table prints it: the hour without a leading zero, a blank, a colon and
// the minutes in two digits (545 reads "9 :05").
QString Texto_hora_radio(int16_t hora);
// A whole number with leading zeros up to `cifras` digits ("000" writes 7 as "007"); a minus sign goes in front.
QString Con_ceros(int valor, int cifras);
// The tonnage as "#####" writes it: no leading zeros or blanks, and nothing at all for 0.
QString Sin_ceros(int valor);
// A row turns red only once the ship's sinking has ended; a ship still going down keeps its colours.
bool Fila_hundida(const Unidad_enemiga& e);

// The record of what the table printed, with the colours (for the tests).
using simulador::Texto_impreso;

using simulador::Dibujo_barco;

void Dibuja_radio(plataforma::Lienzo& l, std::vector<Texto_impreso>* registro = nullptr);
void Ver_radio(plataforma::Lienzo& l, const Ventana_K5193& v, const Dibujo_barco& barco,
               std::vector<Texto_impreso>* registro = nullptr);

}  // namespace simulador::radio
