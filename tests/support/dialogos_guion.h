#pragma once
// Scripted dialogs for tests: message boxes, input boxes, beeps and the common dialog's chooser are answered from
// a script written by the test, in order. A box the script does not expect, or one whose text, title or style
// differs, fails the test; so does a scripted box that never came (checked when the script is destroyed).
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
#include "platform/dialogo_comun.h"
#include "platform/dialogos.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace prueba {

// Leave a field as this to accept anything there.
inline const QString cualquiera = QStringLiteral("\x01*cualquiera*");
constexpr int cualquierEstilo = -1;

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
    ~GuionDialogos();   // fails the test on any expectation left, then puts the previous dialogs back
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
    // Fails the test now if expectations are left (the destructor does the same).
    void comprobarTerminado();

    struct Estado;

private:
    std::shared_ptr<Estado> estado_;
};

}  // namespace prueba
