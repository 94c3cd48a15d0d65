#include "support/programa_nuevo.h"

#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "logic/collections/archivo_coleccion.h"
#include "platform/aleatorio.h"

#include <QDir>

namespace prueba {

void ProgramaNuevo::SetUp() {
    // Kept first, so that a test stopped by a failed assertion below still puts it back.
    carpetaActual_ = QDir::currentPath();
    ASSERT_TRUE(carpeta.isValid());
    instalarTerminador();
    Ventanas::reiniciar();
    reiniciarModule1();
    colecciones::olvidarColecciones();
    plataforma::generador().fijarEstado(plataforma::Generador::EstadoInicial);
    plataforma::generador().fijarFuentePrueba(nullptr);
    reloj = std::make_unique<RelojDePrueba>(10);
    reloj->reloj().segundos_ = segundos_;
    Form1::fijarCarpetaCopiaUnica(carpeta.path());
    errores_.emplace();
}

void ProgramaNuevo::TearDown() {
    instalarTerminador();
    Ventanas::reiniciar();
    vaciarEventos();
    errores_.reset();
    plataforma::generador().fijarFuentePrueba(nullptr);
    reloj.reset();
    Form1::fijarCarpetaCopiaUnica({});
    colecciones::olvidarColecciones();
    // Later tests of the same program start where it started: a relative path they were given (the program's own,
    // in TARVELIN_EXE) would name another file otherwise.
    QDir::setCurrent(carpetaActual_);
}

void ProgramaNuevo::instalarTerminador() {
    Ventanas::fijarTerminador([this](int codigo) { terminaciones.push_back(codigo); });
}

}  // namespace prueba
