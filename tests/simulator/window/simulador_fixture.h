#pragma once
// A fresh program for every simulator-window test (prueba::ProgramaNuevo), with helpers that open the simulator
// and set a game on it.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "platform/aleatorio.h"
#include "platform/widgets/ventana.h"
#include "simulator/engine/motor.h"
#include "simulator/window/f_k5193.h"
#include "support/acceso_motor.h"
#include "support/dialogos_guion.h"
#include "support/programa_nuevo.h"
#include "support/ventanas_entorno.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

class PantallasSimulador : public prueba::ProgramaNuevo {
protected:
    // The simulator's window tests were written with the clock at midnight, which their games reseed from.
    PantallasSimulador() : ProgramaNuevo(0.0) {}

    // The simulator as the games menu leaves it, with no game set up yet: loaded, prepared, its timers held
    // so that only the test ticks them.
    F_K5193& simulador() {
        F_K5193& k = Ventanas::F_K5193();
        k.Inicializa_programa();
        k.Simulacion->fijarEnabled(false);
        k.Intermitencia->fijarEnabled(false);
        Interno(k).m.Inicio_pendiente = false;
        return k;
    }

    // A boat with air, fuel, energy, torpedoes, charged batteries and dry compartments at this depth, so that a step
    // does not lose it (the loss would stop the test at its message box).
    static void aFlote(F_K5193& k, float profundidad) {
        simulador::Modulo_K5193& m = Interno(k).m;
        m.Profundidad = profundidad;
        m.Tipo_maquinas = profundidad > 0 ? 2 : 1;  // submerged on the electric motors already
        m.Oxigeno = m.Combustible = m.Carga_disponible = 999;
        m.En_superficie = profundidad <= 0;
        m.En_inmersion = profundidad > 0;
        Interno(k).v.Torpedos_a_bordo = 20;
        for (int n = 1; n <= simulador::Num_baterias; ++n) Interno(k).v.Baterias[n].Carga = 111;
        // A game starts with every compartment dry and already announced as such.
        m.Compartimento_seco.fill(true);
        // ...and with no sensor contact, whose loss is then not announced either.
        m.Sin_contacto_radar = m.Sin_contacto_hidrofono = true;
    }

    // A game on the map screen with the boat afloat at `profundidad` at (640, 240) in deep water, at noon, the
    // clock at its slowest, and sky and sea in the test's own colours.
    F_K5193& enJuego(float profundidad, plataforma::Color cielo, plataforma::Color mar) {
        F_K5193& k = simulador();
        simulador::Modulo_K5193& m = Interno(k).m;
        m.Sub_x = 640;
        m.Sub_y = 240;
        for (auto& columna : m.Fondo_marino) columna.fill(8);
        m.Color_cielo = cielo;
        m.Color_mar = mar;
        m.Compresion_tiempo = 1;
        m.Reloj = 720;
        aFlote(k, profundidad);
        k.Pantalla_apoyo(1);
        return k;
    }

    // A step of the game (the test's own tick of Simulacion).
    static void tick(F_K5193& k) { k.Simulacion->disparar(); }

    // The user's close box.
    static void cerrarConAspa(plataforma::Ventana& v) { v.ventanaQt()->close(); }
};
