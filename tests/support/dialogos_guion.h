#pragma once
// Scripted dialogs for tests: message boxes, input boxes, beeps and the common dialog's chooser are answered from
// a script written by the test, in order. A scripted box that never came fails the test (checked when the script
// is destroyed); so does a box whose style, initial value or scripted answer is off, which is answered as
// scripted all the same.
//
// A box the script does not expect (none is left, the next one is of another kind, or its text or title differ)
// fails the test with the box's text and title and what the script expected in its place, and stops the flow: the
// call does not return but throws DialogoDetenido, which ends the handler that showed the box like any other
// error that reaches the window layer. From then on, until the test ends, every box stops the same way without a
// new message, also after the script is gone and in any script made later. A broken rule that asks again and
// again (the enemy count refused for ever) thus fails at once and says where, instead of answering "" in a loop
// that floods the log, or leaving a game start pending whose next box, with no script left, would wait for ever
// for a click.
//
//     GuionDialogos guion;                                  // installs itself, uninstalls at the end of scope
//     guion.msgBox("ARCHIVO NO RECONOCIDO", vbCritical, "AVISO");           // answered OK
//     guion.msgBox("¿ QUIERES JUGAR EN MODO DIFICIL ?", vbYesNo + vbQuestion, "", vbYes);
//     guion.inputBox("INTRODUCE EL CODIGO DE LA MISION", "INTRODUCIR DATOS", "", "ABCD");
//     guion.abrir("/tmp/x/a.cpw");                           // next open dialog chooses this path
//     guion.cancelarArchivo();                               // next file dialog is cancelled
//     guion.color(RGB(255, 0, 0));                           // next colour dialog
//     ... drive the window ...
//     EXPECT_EQ(guion.peticiones().back().titulo, "GUARDAR IMAGEN");
//
// Each expectation can carry `durante`: code run while the box is "open" (for example ticking a timer), to
// show what happens while a modal box waits.
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace testing {
class TestEventListener;
}

namespace prueba {

// Leave a field as this to accept anything there.
inline const QString cualquiera = QStringLiteral("\x01*cualquiera*");
constexpr int cualquierEstilo = -1;

// Thrown by a scripted dialog at a box the script does not expect. Not a std::exception, so that the program's
// own handlers for its errors (a file that cannot be read, say) do not take it for one and go on down their
// error path: only the window layer's handler boundary, or the test itself, ends it.
struct DialogoDetenido {};

// Thrown by comprobarTerminado() when the script has stopped: the test ends where it checks its script, instead of
// going on with a flow the stop broke off (a game whose start never finished, say).
struct GuionDetenido : std::runtime_error {
    GuionDetenido();
};

// True once a script of the running test has stopped at a box it did not expect: the test has failed already
// and said why, so the unwinding that follows need not be reported again.
bool guionDetenido();
// The listener the tests' main installs: at the end of a test whose script stopped, Qt's dialogs come back.
::testing::TestEventListener* oyenteDeGuiones();

struct CajaMostrada {
    enum Tipo { Mensaje, Entrada } tipo;
    QString texto;
    int estilo = 0;
    QString titulo;
    QString defecto;
};

class GuionDialogos {
public:
    GuionDialogos();
    ~GuionDialogos();  // fails the test on any expectation left, then puts the previous dialogs back
    GuionDialogos(const GuionDialogos&) = delete;

    // Message box expected next; answered with `respuesta`.
    GuionDialogos& msgBox(const QString& texto, int estilo, const QString& titulo, int respuesta = plataforma::vbOK,
                          std::function<void()> durante = {});
    // Input box expected next; answered with `respuesta` ("" = cancelled).
    GuionDialogos& inputBox(const QString& prompt, const QString& titulo, const QString& defecto,
                            const QString& respuesta, std::function<void()> durante = {});
    // Common dialog: the next file dialog chooses `ruta` (open or save, whichever comes), or is cancelled.
    GuionDialogos& abrir(const QString& ruta);
    GuionDialogos& guardar(const QString& ruta);
    GuionDialogos& cancelarArchivo();
    GuionDialogos& color(plataforma::Color c);
    GuionDialogos& cancelarColor();

    // What was shown, in order.
    const std::vector<CajaMostrada>& cajas() const;
    const std::vector<plataforma::PeticionDialogo>& peticiones() const;
    int pitidos() const;
    // Expectations not yet used.
    int pendientes() const;
    // This script met a box it did not expect, or was made after a stop in the same test.
    bool detenido() const;
    // Fails the test now if expectations are left (the destructor does the same). When the script has stopped,
    // throws GuionDetenido, which ends the test.
    void comprobarTerminado();

    struct Estado;

private:
    void repasarPendientes();
    std::shared_ptr<Estado> estado_;
};

}  // namespace prueba
