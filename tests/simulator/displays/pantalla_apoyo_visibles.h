#pragma once
// The controls each support-area screen shows, as a table of cases, and a set of controls from a list: the rule
// and the window are checked against the same table.
#include "simulator/displays/pantalla_apoyo.h"

#include <vector>

namespace prueba_simulador {

struct CasoVisibles {
    int pantalla;
    bool vista_al_rumbo;
    std::vector<simulador::pantallas::Control_apoyo> visibles;
};

inline const std::vector<CasoVisibles>& tablaVisibles() {
    using namespace simulador::pantallas;
    static const std::vector<CasoVisibles> t = {
        {0, false, {}},
        {1, false, {}},
        {2, false, {B_sonar}},
        {3, false, {B_seguimientos, B_izq, B_dch}},
        {3, true, {B_seguimientos}},
        {4, false, {B_bateria, P_amperimetro}},
        {5, false, {B_prioridad, L_prioridad, L_alarma}},
        {6, false, {B_bomba_agua, B_Bomba_M, L_bomba}},
        {7, false, {}},
        {8, false, {}},
        {9, false, {}},
        {10, false, {List1}},
        {11, false, {}},
        {12, false, {B_seguimientos, B_izq, B_dch, B_Torpr, B_Torpo, B_TDest, B_TCruce, B_TAcora}},
        {12, true, {B_seguimientos, B_izq, B_dch, B_Torpr, B_Torpo, B_TDest, B_TCruce, B_TAcora}},
        {13, false, {Texto_impresora}},
        {50, false, {}},
    };
    return t;
}

inline simulador::pantallas::Controles_visibles conjunto(const std::vector<simulador::pantallas::Control_apoyo>& v) {
    simulador::pantallas::Controles_visibles c;
    for (auto x : v) c.set(x);
    return c;
}

}  // namespace prueba_simulador
