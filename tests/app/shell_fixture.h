#pragma once
// A fresh program for every test: no window object, the program-wide record at its start values, the lock
// against a second copy in a folder of the test's own, and the program's end recorded instead of performed.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "platform/aleatorio.h"
#include "platform/reloj.h"
#include "platform/widgets/ventana.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <vector>

// Window names in failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

class Programa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        instalarTerminador();
        Ventanas::reiniciar();
        reiniciarModule1();
        plataforma::generador().fijarEstado(plataforma::Generador::EstadoInicial);
        reloj = std::make_shared<plataforma::RelojManual>();
        reloj->segundos_ = 45296.25;
        plataforma::fijarReloj(reloj);
        Form1::fijarCarpetaCopiaUnica(carpeta.path());
        plataforma::fijarInformeErrores([](const QString& m) { ADD_FAILURE() << "handler error: " << m.toStdString(); });
    }
    void TearDown() override {
        instalarTerminador();
        Ventanas::reiniciar();
        QCoreApplication::processEvents();
        plataforma::fijarInformeErrores(nullptr);
        plataforma::fijarReloj(nullptr);
        Form1::fijarCarpetaCopiaUnica({});
    }

    void instalarTerminador() {
        Ventanas::fijarTerminador([this](int codigo) { terminaciones.push_back(codigo); });
    }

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

    // The user's close box.
    static void cerrarConAspa(plataforma::Ventana& v) {
        ASSERT_TRUE(v.estaCargada());
        v.ventanaQt()->close();
        QCoreApplication::processEvents();
    }

    QTemporaryDir carpeta;
    std::shared_ptr<plataforma::RelojManual> reloj;
    std::vector<int> terminaciones;
};
