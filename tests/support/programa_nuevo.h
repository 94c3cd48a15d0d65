#pragma once
// A fresh program for every test that drives windows: no window object, the program-wide record at its start
// values, no collection file remembered, the generator at its start state with its own draws, a manual clock
// whose busy waits move it on (so that no wait takes real time, and none can wait for ever), the lock against a
// second copy in a folder of the test's own, the program's end recorded instead of performed, an error that
// escapes a window handler failing the test, and the current folder put back at the end (opening the simulator
// makes the program's folder the current one).
//
//     class VentanaDeX : public prueba::ProgramaNuevo { ... };
//     reloj->alLlegarA(reloj->ticks() + 500, [&] { ... });   // the clock of ventanas_entorno.h
//     ruta("a.cpw");                                         // a file in the test's folder
#include "support/ventanas_entorno.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace prueba {

class ProgramaNuevo : public ::testing::Test {
protected:
    // The clock's time of day, in seconds after midnight (what the generator reseeds from): 12:34:56.25 unless
    // the fixture names another.
    explicit ProgramaNuevo(double segundos = 45296.25) : segundos_(segundos) {}

    void SetUp() override;
    void TearDown() override;

    // The program's end, recorded in `terminaciones` (put back at the end of every test).
    void instalarTerminador();
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    QTemporaryDir carpeta;
    std::unique_ptr<RelojDePrueba> reloj;
    std::vector<int> terminaciones;  // the exit codes the program asked to end with

private:
    double segundos_;
    QString carpetaActual_;
    std::optional<ErroresDeManejadorFallan> errores_;
};

}  // namespace prueba
