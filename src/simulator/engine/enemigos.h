#pragma once
// Small rules of the enemy fleet that need no engine: the three states of a ship, the light term of the sighting
// tests, the class words of the logbook and the two lines a sinking adds to the sunk-ships list. The engine's fleet
// procedures (enemigos.cpp, cazadores.cpp, aviones.cpp) and the map use them.
#include "simulator/engine/estado.h"

#include <QString>
#include <cstdint>

namespace simulador {

// A ship is afloat while it has hit points, sinking while its sinking time runs, sunk after that.
inline bool A_flote(const Unidad_enemiga& e) { return e.Puntos > 0; }
inline bool Hundiendose(const Unidad_enemiga& e) { return e.Puntos <= 0 && e.Tiempo_hundimiento > 0.0f; }
inline bool Hundido(const Unidad_enemiga& e) { return e.Puntos <= 0 && e.Tiempo_hundimiento <= 0.0f; }

// The light terms of the ships' and aircraft's sighting tests: Luz times a whole factor is a whole number, divided
// by 250 as a real.
inline double Termino_luz(int16_t luz, int factor) {
    return static_cast<double>(static_cast<int32_t>(luz) * factor) / 250.0;
}

// "Destructor ", "Crucero ", "Acorazado " for classes 1..3 (with their trailing blank), "" for anything else.
QString Nombre_clase(uint8_t clase);

// The sunk-ships list's line of one ship: its name padded to 12 columns, tonnage, place, time and day, e.g.
// "ORION       05832 T CX 123 CY 045 14:05 DIA 0". The time is the clock's rounded minute, so 899.6 is 15:00.
QString Linea_hundido(const Unidad_enemiga& e, float reloj, int16_t dia);
// The list's last line: 12 blanks and the game's sunk tonnage, "            05832 Toneladas totales".
QString Linea_total_hundidos(int32_t toneladas);

}  // namespace simulador
