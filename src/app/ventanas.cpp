/*
 * Keeps each window object by class name, creates it on first access and records the creation
 * order, so that liberar() can unload every loaded window newest first and then delete them all.
 * The TARVELIN_VENTANAS class list generates the accessors, the name list and the lookup by name.
 * The end of the program is recorded once with its exit code and handed to the installed
 * terminator, or else to Qt.
 */
#include "app/ventanas.h"

#include "app/f_acerca.h"
#include "app/f_vista_p.h"
#include "app/form1.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "collections/f_gene_sellos.h"
#include "games/destructor/f_destructor.h"
#include "games/destructor/f_mision_destruc.h"
#include "games/detective/f_detective.h"
#include "games/detective/f_mision_detec.h"
#include "games/logica/f_logica.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_muestra.h"
#include "games/puzzle/f_puzzle.h"
#include "simulator/window/f_k5193.h"

#include <QCoreApplication>
#include <QStringList>
#include <map>
#include <memory>

namespace Ventanas {
namespace {

// The window objects. They are deliberately never destroyed at process exit (their widgets must go before the
// application object does): main and the tests drop them through liberar().
std::map<QString, plataforma::Ventana*>& tabla() {
    static auto* t = new std::map<QString, plataforma::Ventana*>;
    return *t;
}
// Creation order, so that liberar() drops them newest first.
std::vector<plataforma::Ventana*>& creadas() {
    static auto* c = new std::vector<plataforma::Ventana*>;
    return *c;
}

template <class T>
T& obtener(const QString& nombre) {
    auto& t = tabla();
    auto it = t.find(nombre);
    // Each name comes from its own class in the accessor macro, so the object found under it is of
    // type T when cast back.
    if (it != t.end()) return static_cast<T&>(*it->second);
    T* v = new T;
    t.emplace(nombre, v);
    creadas().push_back(v);
    return *v;
}

bool terminado = false;
int codigo = 0;
std::function<void(int)>& terminador() {
    static std::function<void(int)> f;
    return f;
}

}  // namespace

#define TARVELIN_DEFINE_ACCESO(clase) \
    ::clase& clase() { return obtener<::clase>(QStringLiteral(#clase)); }
TARVELIN_VENTANAS(TARVELIN_DEFINE_ACCESO)
#undef TARVELIN_DEFINE_ACCESO

EntradaForm1& Form1_entrada() { return Form1(); }

const QStringList& nombres() {
#define TARVELIN_NOMBRE(clase) QStringLiteral(#clase),
    // Built once, in the order TARVELIN_VENTANAS lists the classes.
    static const QStringList n = {TARVELIN_VENTANAS(TARVELIN_NOMBRE)};
#undef TARVELIN_NOMBRE
    return n;
}

VentanaColeccion& coleccion(colecciones::TipoColeccion tipo) {
    if (tipo == colecciones::TipoColeccion::Cuños) return F_Coleccion();
    return F_Cromos();
}

plataforma::Ventana* porNombre(const QString& nombre) {
    using Acceso = plataforma::Ventana& (*)();
#define TARVELIN_ACCESO(clase) {QStringLiteral(#clase), []() -> plataforma::Ventana& { return clase(); }},
    static const std::map<QString, Acceso> accesos = {TARVELIN_VENTANAS(TARVELIN_ACCESO)};
#undef TARVELIN_ACCESO
    auto it = accesos.find(nombre);
    // An unknown name gives nullptr, while a known one goes through its accessor, so looking a
    // window up by name creates it if it was not made yet.
    return it == accesos.end() ? nullptr : &it->second();
}

// Unlike porNombre, only checks the table and never creates a window.
bool creada(const QString& nombre) { return tabla().count(nombre) != 0; }

void empezarCierre() { plataforma::Ventana::empezarCierre(); }
bool cierreEmpezado() { return plataforma::Ventana::cierreEmpezado(); }

void terminarPrograma(int c) {
    // Later calls are ignored, so the first exit code is the one kept.
    if (terminado) return;
    terminado = true;
    codigo = c;
    if (terminador())
        terminador()(c);
    else
        QCoreApplication::exit(c);  // every running loop returns, nested ones included
}

bool programaTerminado() { return terminado; }
int codigoSalida() { return codigo; }
void fijarTerminador(std::function<void(int)> t) { terminador() = std::move(t); }

void liberar() {
    auto& c = creadas();
    // Unload first, all of them, so that no unload handler meets a window already gone.
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        if ((*it)->estaCargada()) (*it)->descargar();
    std::vector<plataforma::Ventana*> restos;
    // The list and the table are emptied before any delete, so no window deleted here can still be
    // found through them while the deletes run.
    restos.swap(c);
    tabla().clear();
    for (auto it = restos.rbegin(); it != restos.rend(); ++it) delete *it;
}

void reiniciar() {
    // After everything is unloaded and deleted, the closing state and exit code are cleared, so
    // later accesses make new windows and terminarPrograma takes effect again.
    liberar();
    plataforma::Ventana::reiniciarCierre();
    terminado = false;
    codigo = 0;
}

}  // namespace Ventanas
