#pragma once
// The window registry: one object per window of the program, created at its first reference and kept for the
// whole process, reached by name from every window (`Ventanas::F_Coleccion().mostrar()`). A window object
// exists before it is loaded: it has no controls until something loads it (see plataforma::Ventana).
//
// Shutdown: once the main window has begun closing, loads are refused (a control touched then throws the
// original's error 364 and the handler ends quietly), and the program ends through terminarPrograma().
#include <QString>
#include <functional>

class Form1;
class F_acerca;
class F_Coleccion;
class F_Cromos;
class F_vista_P;
class F_puzzle;
class F_muestra;
class F_parejas;
class F_Logica;
class F_Detective;
class F_Mision_Detec;
class F_Destructor;
class F_Mision_Destruc;
class F_K5193;
class F_gene_Sellos;

namespace plataforma {
class Ventana;
}

namespace Ventanas {

::Form1& Form1();
::F_acerca& F_acerca();
::F_Coleccion& F_Coleccion();
::F_Cromos& F_Cromos();
::F_vista_P& F_vista_P();
::F_puzzle& F_puzzle();
::F_muestra& F_muestra();
::F_parejas& F_parejas();
::F_Logica& F_Logica();
::F_Detective& F_Detective();
::F_Mision_Detec& F_Mision_Detec();
::F_Destructor& F_Destructor();
::F_Mision_Destruc& F_Mision_Destruc();
::F_K5193& F_K5193();
::F_gene_Sellos& F_gene_Sellos();

// The window of that name ("F_Coleccion"), created when needed; nullptr for a name that is no window.
plataforma::Ventana* porNombre(const QString& nombre);
// Whether the window object exists already (without creating it).
bool creada(const QString& nombre);
// The fifteen names, in the registry's order.
const QStringList& nombres();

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
