#pragma once
// A fresh program for every test (prueba::ProgramaNuevo), with the main window started as main starts it.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "platform/aleatorio.h"
#include "platform/widgets/ventana.h"
#include "support/programa_nuevo.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

class Programa : public prueba::ProgramaNuevo {
protected:
    // What main does: the main window shown through the registry.
    Form1& arrancar() {
        Form1& f = Ventanas::Form1();
        f.mostrar();
        // On a busy machine the load can outlast the marquee's real 100 ms interval, and its tick would then run
        // in the events below: the timer is held while they run and starts a full interval afterwards.
        plataforma::Temporizador* marquesina = f.Timer1.siCargada();
        const bool enMarcha = marquesina && marquesina->Enabled();
        if (marquesina) marquesina->fijarEnabled(false);
        QCoreApplication::processEvents();
        if (marquesina && f.Timer1.siCargada() == marquesina) marquesina->fijarEnabled(enMarcha);
        return f;
    }

    // A new start of the program within the test, with its lock in `carpetaDelCerrojo`: no window object, the
    // program-wide record at its start values, no end recorded yet.
    void empezarDeNuevo(const QString& carpetaDelCerrojo) {
        Ventanas::reiniciar();
        reiniciarModule1();
        instalarTerminador();
        terminaciones.clear();
        Form1::fijarCarpetaCopiaUnica(carpetaDelCerrojo);
    }

    // The user's close box.
    static void cerrarConAspa(plataforma::Ventana& v) {
        ASSERT_TRUE(v.estaCargada());
        v.ventanaQt()->close();
        QCoreApplication::processEvents();
    }
};
