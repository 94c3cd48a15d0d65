#include "support/programa_nuevo.h"

#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "logic/collections/archivo_coleccion.h"
#include "platform/aleatorio.h"

namespace prueba {

void ProgramaNuevo::SetUp() {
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
}

void ProgramaNuevo::instalarTerminador() {
    Ventanas::fijarTerminador([this](int codigo) { terminaciones.push_back(codigo); });
}

}  // namespace prueba
