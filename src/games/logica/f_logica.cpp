#include "games/logica/f_logica.h"

#include "games/premios/premios.h"
#include "platform/aleatorio.h"
#include "platform/color.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/fichas_parejas.h"

using namespace plataforma;

F_Logica::F_Logica() : Ventana(QStringLiteral("F_Logica")) {}

void F_Logica::construir() {
    fijarTitulo(QStringLiteral("Foto Lógica"));
    fijarTamañoCliente(373, 481);
    fijarFuente(cliente(), fuentes::Normal);
    // The dialog of a window loaded afresh starts from its design values.
    CommonDialog1 = DialogoComun{};

    crearConDiseño(Frame2, cliente(), px(8, 8, 321, 401));
    // 297 x 373 with its sunken border; the nine rows of 40 pixels fit inside.
    crearConDiseño(P_pantalla, Frame2.get(), px(8, 16, 297, 373), {.borde = true});

    crearConDiseño(VScroll1, cliente(), px(336, 16, 25, 393));
    VScroll1->fijarMin(0);
    VScroll1->fijarMax(logica::MaxPrimeraFila);
    VScroll1->fijarSmallChange(1);
    VScroll1->fijarLargeChange(1);
    VScroll1->Change = [this] { VScroll1_Change(); };

    crearConDiseño(Frame1, cliente(), px(8, 416, 265, 61));
    for (int i = 0; i < logica::Huecos; ++i) {
        CuadroImagen* p = crearConDiseño(P_selecciona, i, Frame1.get(), px(16 + 40 * i, 16, 34, 34));
        p->DblClick = [this, i] { P_selecciona_DblClick(i); };
    }

    crearConDiseño(Command1, cliente(), px(280, 424, 81, 49, QStringLiteral("NUEVO JUEGO")));
    Command1->Click = [this] { Command1_Click(); };

    I_patron.crear(cliente());
    I_patron->setVisible(false);
    centrar();
}

// Loading the window deals a game.
void F_Logica::Form_Load() { Inicializa_juego(); }

void F_Logica::Inicializa_juego() {
    Randomize();
    P_pantalla->lienzo().Cls();
    VScroll1->fijarMax(logica::MaxPrimeraFila);
    logica::Prepara_juego(*this, generador());
    // The pairs game's stored sheet, the one its window shows. It and the palette's tiles are taken when the
    // window first shows or reads them: a game prepared at start-up draws nothing.
    I_patron->setPicture([juego = Juego_dibujos] { return recursos::hoja_parejas(juego); },
                         QSize(recursos::LadoHoja, recursos::LadoHoja));
    for (int i = 0; i < logica::Huecos; ++i) {
        Lienzo& l = P_selecciona[i]->lienzo();
        l.Cls();
        l.dibujarAlCrear([this, t = Paleta[i]](Lienzo& d) { logica::Copia_ficha(d, I_patron->Picture(), t, 0, 0); });
    }
    VScroll1->fijarValue(0);
    Visualiza_pantalla();
}

void F_Logica::P_selecciona_DblClick(int Index) {
    // The row being filled lies below the rows shown: it becomes the first row shown (as far as the bar goes).
    if (Primera_fila < Fila_actual - 8) {
        Primera_fila = logica::primeraFilaPara(Fila_actual);
        VScroll1->fijarValue(Primera_fila);
    }
    const logica::ResultadoJugada r = logica::Coloca_ficha(*this, Index);
    bool terminado = false;
    if (r.filaLlena) {
        Beep();
        if (r.fin == logica::Jugada::Ganada) {
            Visualiza_pantalla();
            const uint64_t carga = cargaActual();
            MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL JUEGO, PREPARATE PARA EL REGALO"), vbInformation,
                   QStringLiteral("ENHORABUENA"));
            Coge_cromo_regalo();
            // Closed meanwhile: its next load deals a new game.
            if (!sigueCargada(carga)) return;
            terminado = true;
        } else if (r.fin == logica::Jugada::Perdida) {
            Visualiza_pantalla();
            const uint64_t carga = cargaActual();
            MsgBox(QStringLiteral("HAS PERDIDO"), vbInformation, QStringLiteral("LO SIENTO"));
            if (!sigueCargada(carga)) return;
            terminado = true;
        }
        logica::Siguiente_fila(*this);
        if (VScroll1->Value() < VScroll1->Max() && Fila_actual > 8) VScroll1->fijarValue(VScroll1->Value() + 1);
    }
    Visualiza_pantalla();
    if (terminado) Command1->pulsar();
}

void F_Logica::VScroll1_Change() {
    P_pantalla->lienzo().Cls();
    Primera_fila = static_cast<int16_t>(VScroll1->Value());
    if (Primera_fila > Fila_actual) {
        Primera_fila = logica::primeraFilaPara(Fila_actual);
        VScroll1->fijarValue(Primera_fila);
    }
    Visualiza_pantalla();
}

void F_Logica::Command1_Click() { Inicializa_juego(); }

void F_Logica::Visualiza_pantalla() {
    logica::Visualiza_pantalla(*this, P_pantalla->lienzo(), [this]() -> const QImage& { return I_patron->Picture(); });
}

void F_Logica::Compara_valores() { logica::Compara_valores(*this); }

void F_Logica::Coge_cromo_regalo() {
    // Called by other games: the window (and its dialog) must be there.
    if (!asegurarCargada()) return;
    premios::Coge_regalo(colecciones::TipoColeccion::Cromos);
}
