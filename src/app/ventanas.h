#pragma once
// The window registry: one object per window of the program, created at its first reference and kept for the
// whole process, reached by name from every window (`Ventanas::F_Coleccion().mostrar()`). A window object
// exists before it is loaded: it has no controls until something loads it (see plataforma::Ventana).
//
// Shutdown: once the main window has begun closing, loads are refused (a control touched then raises error 364,
// ErrorObjetoDescargado, and the handler ends quietly), and the program ends through terminarPrograma().
#include "platform/tipo_coleccion.h"

#include <QString>
#include <functional>
#include <optional>

// The registry's table: one line per window, in the order the registry lists them (start-up loads follow
// the main window's own order). Each line gives the window's class, its accessor Ventanas::<class>(), its name
// for porNombre() and its place in nombres(); ventanas.cpp includes the window's header.
#define TARVELIN_VENTANAS(VENTANA) \
    VENTANA(Form1)                 \
    VENTANA(F_acerca)              \
    VENTANA(F_Coleccion)           \
    VENTANA(F_vista_P)             \
    VENTANA(F_puzzle)              \
    VENTANA(F_muestra)             \
    VENTANA(F_parejas)             \
    VENTANA(F_Logica)              \
    VENTANA(F_Detective)           \
    VENTANA(F_Mision_Detec)        \
    VENTANA(F_Destructor)          \
    VENTANA(F_K5193)               \
    VENTANA(F_gene_Sellos)         \
    VENTANA(F_Cromos)              \
    VENTANA(F_Mision_Destruc)

#define TARVELIN_DECLARA_CLASE(clase) class clase;
TARVELIN_VENTANAS(TARVELIN_DECLARA_CLASE)
#undef TARVELIN_DECLARA_CLASE

namespace plataforma {
class Ventana;
}
class VentanaColeccion;

namespace Ventanas {

#define TARVELIN_DECLARA_ACCESO(clase) ::clase& clase();
TARVELIN_VENTANAS(TARVELIN_DECLARA_ACCESO)
#undef TARVELIN_DECLARA_ACCESO

// The window of that name ("F_Coleccion"), created when needed; nullptr for a name that is no window.
plataforma::Ventana* porNombre(const QString& nombre);
// The collection window of a kind: F_Coleccion for die stamps, F_Cromos for trading cards.
VentanaColeccion& coleccion(colecciones::TipoColeccion tipo);
// Whether the window object exists already (without creating it).
bool creada(const QString& nombre);
// The windows' names, in the registry's order.
const QStringList& nombres();

// The one way into the submarine simulator from outside it (the main menu's free game, a collection's earn-codes
// button): both must leave the program in the same state, so they share these steps (abre_k5193.cpp). The mode
// flags first (the simulator reads them when it starts), then a fresh start with its clocks running, shown.
// No collection: a free game, whatever earn-codes flag a collection window left behind; a collection: a game that
// earns codes for it.
void Abre_K5193(std::optional<colecciones::TipoColeccion> codigos);

// From here on no window is loaded again (the main window calls it when it begins to close).
void empezarCierre();
bool cierreEmpezado();

// Ends the program with the given exit code: the event loop (and any loop nested in it) returns. Called before
// the event loop runs (a second copy refused at start-up) it only records the request: see programaTerminado().
void terminarPrograma(int codigo = 0);
bool programaTerminado();
int codigoSalida();
// Tests: replace what terminarPrograma does after recording the request (nullptr: Qt's exit).
void fijarTerminador(std::function<void(int codigo)> terminador);

// Unloads every window and drops every window object, so that the next reference creates it afresh. Main calls
// it when the event loop has returned, before the application object goes; tests call it between tests.
void liberar();
// Tests: liberar(), then shutdown and termination forgotten.
void reiniciar();

}  // namespace Ventanas
