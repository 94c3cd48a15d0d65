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
#include "simulator/displays/f_k5193.h"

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

::Form1& Form1() { return obtener<::Form1>(QStringLiteral("Form1")); }
::F_acerca& F_acerca() { return obtener<::F_acerca>(QStringLiteral("F_acerca")); }
::F_Coleccion& F_Coleccion() { return obtener<::F_Coleccion>(QStringLiteral("F_Coleccion")); }
::F_Cromos& F_Cromos() { return obtener<::F_Cromos>(QStringLiteral("F_Cromos")); }
::F_vista_P& F_vista_P() { return obtener<::F_vista_P>(QStringLiteral("F_vista_P")); }
::F_puzzle& F_puzzle() { return obtener<::F_puzzle>(QStringLiteral("F_puzzle")); }
::F_muestra& F_muestra() { return obtener<::F_muestra>(QStringLiteral("F_muestra")); }
::F_parejas& F_parejas() { return obtener<::F_parejas>(QStringLiteral("F_parejas")); }
::F_Logica& F_Logica() { return obtener<::F_Logica>(QStringLiteral("F_Logica")); }
::F_Detective& F_Detective() { return obtener<::F_Detective>(QStringLiteral("F_Detective")); }
::F_Mision_Detec& F_Mision_Detec() { return obtener<::F_Mision_Detec>(QStringLiteral("F_Mision_Detec")); }
::F_Destructor& F_Destructor() { return obtener<::F_Destructor>(QStringLiteral("F_Destructor")); }
::F_Mision_Destruc& F_Mision_Destruc() { return obtener<::F_Mision_Destruc>(QStringLiteral("F_Mision_Destruc")); }
::F_K5193& F_K5193() { return obtener<::F_K5193>(QStringLiteral("F_K5193")); }
::F_gene_Sellos& F_gene_Sellos() { return obtener<::F_gene_Sellos>(QStringLiteral("F_gene_Sellos")); }

const QStringList& nombres() {
    static const QStringList n = {
        QStringLiteral("Form1"),          QStringLiteral("F_acerca"),     QStringLiteral("F_Coleccion"),
        QStringLiteral("F_vista_P"),      QStringLiteral("F_puzzle"),     QStringLiteral("F_muestra"),
        QStringLiteral("F_parejas"),      QStringLiteral("F_Logica"),     QStringLiteral("F_Detective"),
        QStringLiteral("F_Mision_Detec"), QStringLiteral("F_Destructor"), QStringLiteral("F_K5193"),
        QStringLiteral("F_gene_Sellos"),  QStringLiteral("F_Cromos"),     QStringLiteral("F_Mision_Destruc")};
    return n;
}

plataforma::Ventana* porNombre(const QString& nombre) {
    using Acceso = plataforma::Ventana& (*)();
    static const std::map<QString, Acceso> accesos = {
        {QStringLiteral("Form1"), [] () -> plataforma::Ventana& { return Form1(); }},
        {QStringLiteral("F_acerca"), [] () -> plataforma::Ventana& { return F_acerca(); }},
        {QStringLiteral("F_Coleccion"), [] () -> plataforma::Ventana& { return F_Coleccion(); }},
        {QStringLiteral("F_Cromos"), [] () -> plataforma::Ventana& { return F_Cromos(); }},
        {QStringLiteral("F_vista_P"), [] () -> plataforma::Ventana& { return F_vista_P(); }},
        {QStringLiteral("F_puzzle"), [] () -> plataforma::Ventana& { return F_puzzle(); }},
        {QStringLiteral("F_muestra"), [] () -> plataforma::Ventana& { return F_muestra(); }},
        {QStringLiteral("F_parejas"), [] () -> plataforma::Ventana& { return F_parejas(); }},
        {QStringLiteral("F_Logica"), [] () -> plataforma::Ventana& { return F_Logica(); }},
        {QStringLiteral("F_Detective"), [] () -> plataforma::Ventana& { return F_Detective(); }},
        {QStringLiteral("F_Mision_Detec"), [] () -> plataforma::Ventana& { return F_Mision_Detec(); }},
        {QStringLiteral("F_Destructor"), [] () -> plataforma::Ventana& { return F_Destructor(); }},
        {QStringLiteral("F_Mision_Destruc"), [] () -> plataforma::Ventana& { return F_Mision_Destruc(); }},
        {QStringLiteral("F_K5193"), [] () -> plataforma::Ventana& { return F_K5193(); }},
        {QStringLiteral("F_gene_Sellos"), [] () -> plataforma::Ventana& { return F_gene_Sellos(); }},
    };
    auto it = accesos.find(nombre);
    return it == accesos.end() ? nullptr : &it->second();
}

bool creada(const QString& nombre) { return tabla().count(nombre) != 0; }

void empezarCierre() { plataforma::Ventana::empezarCierre(); }
bool cierreEmpezado() { return plataforma::Ventana::cierreEmpezado(); }

void terminarPrograma(int c) {
    if (terminado) return;
    terminado = true;
    codigo = c;
    if (terminador())
        terminador()(c);
    else
        QCoreApplication::exit(c);   // every running loop returns, nested ones included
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
    restos.swap(c);
    tabla().clear();
    for (auto it = restos.rbegin(); it != restos.rend(); ++it) delete *it;
}

void reiniciar() {
    liberar();
    plataforma::Ventana::reiniciarCierre();
    terminado = false;
    codigo = 0;
}

}  // namespace Ventanas
