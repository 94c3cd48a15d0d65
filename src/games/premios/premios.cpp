// The window half of what a won game hands the player: the prize framed in the collection window and handed
// over through its code boxes, and the gift-file openers on their windows' dialogs.
#include "games/premios/premios.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/entrega_codigo.h"
#include "collections/ventana_coleccion.h"
#include "games/logica/f_logica.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/games/premios/eleccion_premio.h"
#include "logic/games/regalos/regalos.h"
#include "platform/aleatorio.h"
#include "platform/error.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"

using namespace plataforma;
using colecciones::TipoColeccion;

namespace premios {

namespace {

// The collection window's frame around item n's image: die stamps keep the frame's square size, cards give it
// the card's shape; 8 pixels of frame show on every side.
void enmarcar(VentanaColeccion& ventana, int n) {
    const int margen = 8;
    const QRect imagen = ventana.imagenItem(n - 1)->geometry();
    Figura* marca = ventana.Marca_elegido;
    if (!ventana.esCuños()) marca->resize(imagen.width() + 2 * margen, imagen.height() + 2 * margen);
    marca->move(imagen.left() - margen, imagen.top() - margen);
    marca->setVisible(true);
}

}  // namespace

void Dile_codigo(TipoColeccion coleccion) {
    const bool cuños = coleccion == TipoColeccion::Cuños;
    Module1_t& m = Module1();
    Beep();

    // The prize. The easy one is kept as the item of the game.
    int16_t& numero = cuños ? m.Numero_cuño : m.Numero_cromo;
    const int16_t modo = cuños ? m.Modo_parejas : m.Modo_cromo;
    const std::array<bool, 17>& poseidos = cuños ? m.Cuños_poseidos : m.Cromos_poseidos;
    const int16_t n = Elige_premio(coleccion, modo, numero, poseidos, generador());
    if (modo == 3) numero = n;
    // Only items 1..16 exist: anything else (no item ever pressed) has nothing to frame or to give.
    const bool valido = n >= 1 && n <= 16;

    VentanaColeccion& ventana = Ventanas::coleccion(coleccion);
    if (valido && ventana.asegurarCargada()) enmarcar(ventana, n);

    MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), vbInformation,
           QStringLiteral("ENHORABUENA"));

    if (valido) {
        if (poseidos[static_cast<size_t>(n)]) {
            const QString texto = cuños ? QStringLiteral("MALA SUERTE, ME PARECE QUE EL CUÑO NUMERO ")
                                        : QStringLiteral("MALA SUERTE, ME PARECE QUE EL CROMO NUMERO ");
            MsgBox(texto + QString::number(n) + QStringLiteral(" YA LO TENIAS"), vbInformation,
                   QStringLiteral("LO SIENTO"));
        } else {
            // The collection window shown in front, the letters typed, VALIDAR pressed: its own validation marks
            // the item owned, redraws the checklist and writes the mark into the collection file.
            Entrega_codigo(coleccion, n);
        }
    }

    if (ventana.estaCargada()) ventana.Marca_elegido->setVisible(false);
    if (cuños)
        Ventanas::F_parejas().ocultar();
    else
        Ventanas::F_puzzle().ocultar();
}

void Coge_regalo(TipoColeccion tipo) {
    DialogoComun& dialogo =
        tipo == TipoColeccion::Cromos ? Ventanas::F_Logica().CommonDialog1 : Ventanas::F_puzzle().CommonDialog1;
    try {
        dialogo.CancelError = true;
        dialogo.DefaultExt = regalos::extensionRegalo(tipo);
        dialogo.FileName = QString();
        dialogo.Filter = regalos::filtroRegalo(tipo);
        dialogo.FilterIndex = 1;
        dialogo.Flags = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;
        dialogo.ShowOpen();
        regalos::abrirRegalo(dialogo.FileName, tipo);
    } catch (const ErrorPlataforma& e) {
        if (e.numero() == errores::DialogoCancelado) return;
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    }
}

}  // namespace premios
