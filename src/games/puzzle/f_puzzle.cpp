/*
 * Runs the photo puzzle window. Inicializa_puzzle sets the side and the countdown, then calls
 * Actualiza_entrada, which lays the window out and stretches the picture into the hidden source
 * surface P_carga, and Repartir, which deals. Visualizar copies each piece from P_carga onto the
 * board Dsp in the order of tablero.Tablero; a left release on Dsp either picks a piece into the
 * floating surface Captura or drops the held one, swapping pixels and board cells together. Win
 * checks, messages and prizes go through Mira_colocacion, and because messages and the file dialog
 * let events run, the code after them checks sigueCargada before touching the window again.
 */
#include "games/puzzle/f_puzzle.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "games/premios/premios.h"
#include "games/puzzle/f_muestra.h"
#include "logic/games/premios/cuenta_atras.h"
#include "platform/aleatorio.h"
#include "platform/color.h"
#include "platform/error.h"
#include "platform/imagenes.h"
#include "platform/numeros.h"
#include "platform/servicios.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/foto_puzzle.h"

#include <QCoreApplication>
#include <QVariant>
#include <exception>

using namespace plataforma;
using plataforma::colores::Amarillo;

namespace {

// The tag Captura carries while a piece is held; an empty tag means nothing is held, and no other
// value is ever set.
const QString Pulsado = QStringLiteral("PULSADO ANTERIORMENTE");
// The name of the dynamic property on Captura that holds that tag.
const char* const PropiedadTag = "Tag";

// Design positions of the help row (pixels); their tops change with each layout, their left edges never.
constexpr int IzquierdaLabel1 = 8, IzquierdaColocados = 64, IzquierdaLabel2 = 144, IzquierdaDistancia = 208;
constexpr int IzquierdaAyuda = 232, IzquierdaAyuda2 = 264, IzquierdaCopia = 96, IzquierdaBarra = 2;

}  // namespace

F_puzzle::F_puzzle() : Ventana(QStringLiteral("F_puzzle")) {}

// ---- Design -----------------------------------------------------------------------------------------------------

void F_puzzle::construir() {
    fijarTitulo(QStringLiteral("FOTO PUZZLE"));
    // Until the first Actualiza_entrada, the window uses the layout of mode 1.
    const puzzle::Disposicion& d = puzzle::Disposicion_de(1);
    fijarTamañoCliente(pixelesDeTwips(d.anchoVentana), pixelesDeTwips(d.altoVentana));
    fijarColorFondo(Negro);
    centrar();
    // The dialog's settings are a control's: a new load starts from its design values.
    CommonDialog1 = DialogoComun{};

    // The picture at its own size, with its design photograph (drawn when the picture is first used).
    P_entrada.crear(1024, 768, cliente());
    P_entrada->fijarBorde(true);
    P_entrada->lienzo().setPicture([] { return recursos::foto_puzzle(); });
    P_entrada->setVisible(false);

    // The hidden source surface: Visualizar cuts every piece out of it, so the board never reads
    // P_entrada directly.
    P_carga.crear(d.anchoCarga, d.altoCarga, cliente(), Blanco);
    P_carga->setVisible(false);

    // The board, hidden until it is first drawn; the floating piece and the pick-up frame lie inside it.
    Dsp.crear(d.anchoCarga - 2, d.altoCarga - 2, cliente(), Negro);
    Dsp->fijarBorde(true);
    Dsp->move(0, 0);
    Dsp->setVisible(false);
    Dsp->MouseDown = [this](int b, int s, double x, double y) { Dsp_MouseDown(b, s, x, y); };
    Dsp->MouseMove = [this](int b, int s, double x, double y) { Dsp_MouseMove(b, s, x, y); };
    Dsp->MouseUp = [this](int b, int s, double x, double y) { Dsp_MouseUp(b, s, x, y); };

    // As a child of the board, the frame is positioned in board coordinates through
    // colocarEnTablero.
    crearConDiseño(Marca_elegido, Dsp.get(), px(0, 0, 1, 1));
    Marca_elegido->fijarColorBorde(Amarillo);
    Marca_elegido->fijarAnchoBorde(3);
    Marca_elegido->setVisible(false);

    // Disabled and transparent for the mouse: the board underneath gets every press, move and release.
    Captura.crear(1, 1, Dsp.get());
    Captura->setEnabled(false);
    Captura->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It starts with an empty tag, so the first left release picks a piece rather than dropping
    // one.
    Captura->setProperty(PropiedadTag, QString());
    Captura->setVisible(false);

    // An image box takes its picture's size: the row places it.
    crearConDiseño(I_copia, cliente(), px(IzquierdaCopia, 616, 0, 0))->setVisible(false);

    const auto etiqueta = [this](Control<Etiqueta>& e, int x, int ancho, const QString& texto, Color color) {
        crearConDiseño(e, cliente(), px(x, 624, ancho, 17, texto, {}, fuentes::Negrita));
        e->fijarTransparente(true);
        e->fijarColorTexto(color);
    };
    etiqueta(Label1, IzquierdaLabel1, 56, QStringLiteral("QUEDAN"), Blanco);
    etiqueta(L_colocados, IzquierdaColocados, 40, {}, Amarillo);
    etiqueta(Label2, IzquierdaLabel2, 64, QStringLiteral("DISTANCIA"), Blanco);
    etiqueta(L_distancia, IzquierdaDistancia, 24, {}, Amarillo);

    const auto imagen = [this](Control<CajaImagen>& c, int x, int y, const QImage& picture, bool visible) {
        crearConDiseño(c, cliente(), px(x, y, 25, 25));
        c->setStretch(true);
        c->setPicture(picture);
        c->setVisible(visible);
    };
    imagen(I_ayuda, IzquierdaAyuda, 624, {}, true);
    imagen(I_ayuda2, IzquierdaAyuda2, 624, {}, true);
    // The stock pictures of the help, never shown themselves.
    imagen(I_izquierda, 300, 624, recursos::flecha_izquierda(), false);
    imagen(I_derecha, 330, 624, recursos::flecha_derecha(), false);
    imagen(I_arriba, 360, 624, recursos::flecha_arriba(), false);
    imagen(I_abajo, 390, 624, recursos::flecha_abajo(), false);
    imagen(I_igual, 420, 624, recursos::signo_igual(), false);

    crearConDiseño(P_barra, cliente(), px(IzquierdaBarra, 600, 286, 8));

    // Actualiza_entrada switches the timer on only for card puzzles, and each tick is one step of
    // the countdown.
    Timer1.crear(cliente(), 1000, false);
    Timer1->Timer = [this] { Timer1_Timer(); };

    cliente()->Click = [this] { Form_Click(); };

    crearMenu(Menu_menu, this, QStringLiteral("Menu"));
    crearMenu(Menu_carga, Menu_menu.get(), QStringLiteral("Cargar gráfico"), [this] { Menu_carga_Click(); });
    crearMenu(espacio1, Menu_menu.get(), QStringLiteral("-"));
    crearMenu(Menu_dificultad, Menu_menu.get(), QStringLiteral("Dificultad"));
    crearMenu(Menu_36, Menu_dificultad.get(), QStringLiteral("36 piezas"), [this] {
        Menu_36_Click();
    })->fijarChecked(true);
    crearMenu(Menu_64, Menu_dificultad.get(), QStringLiteral("64 piezas"), [this] {
        Menu_64_Click();
    })->fijarChecked(false);
    crearMenu(Menu_121, Menu_dificultad.get(), QStringLiteral("121 piezas GANATE EL CUÑO SORPRESA"), [this] {
        Menu_121_Click();
    })->fijarChecked(false);
    crearMenu(espacio2, Menu_menu.get(), QStringLiteral("-"));
    // Unchecked by design, but Actualiza_entrada checks it and turns the sound on for every new
    // layout.
    crearMenu(Menu_sonido, Menu_menu.get(), QStringLiteral("Sonido"), [this] {
        Menu_sonido_Click();
    })->fijarChecked(false);
    crearMenu(espacio4, Menu_menu.get(), QStringLiteral("-"));
    crearMenu(Menu_comenzar, Menu_menu.get(), QStringLiteral("Comenzar"), [this] { Menu_comenzar_Click(); });
    crearMenu(espacio3, Menu_menu.get(), QStringLiteral("-"));

    crearMenu(Menu_ayudas, this, QStringLiteral("Ayudas"));
    crearMenu(Menu_muestra, Menu_ayudas.get(), QStringLiteral("Muestra"));
    crearMenu(Menu_pequeña, Menu_muestra.get(), QStringLiteral("Pequeña"), [this] {
        Menu_pequeña_Click();
    })->fijarChecked(true);
    crearMenu(Menu_grande, Menu_muestra.get(), QStringLiteral("Grande"), [this] {
        Menu_grande_Click();
    })->fijarChecked(false);
    crearMenu(Menu_distancia, Menu_ayudas.get(), QStringLiteral("Distancia"), [this] {
        Menu_distancia_Click();
    })->fijarChecked(true);
}

// ---- Helpers -----------------------------------------------------------------------------------------------------

QString F_puzzle::tagCaptura() { return Captura->property(PropiedadTag).toString(); }

void F_puzzle::fijarTagCaptura(const QString& tag) { Captura->setProperty(PropiedadTag, tag); }

void F_puzzle::colocarEnTablero(QWidget* w, double x, double y) {
    // On a bordered board, children are shifted 2 pixels so that x and y count from inside the
    // border; for example x = 95.5 lands at redondeoPar(95.5) + 2.
    const int m = Dsp->borde() ? 2 : 0;
    w->move(static_cast<int>(redondeoPar(x)) + m, static_cast<int>(redondeoPar(y)) + m);
}

void F_puzzle::ajustarEntrada() {
    Lienzo& l = P_entrada->lienzo();
    const QImage& foto = l.Picture();
    // It resizes only when a picture is present and the surface differs from it, so an empty
    // canvas keeps its 1024 x 768 design size.
    if (!foto.isNull() && (l.ancho() != foto.width() || l.alto() != foto.height())) {
        P_entrada->redimensionar(foto.width(), foto.height());
    }
}

// ---- Start and layouts -------------------------------------------------------------------------------------------

void F_puzzle::Inicializa_puzzle() {
    cargar();
    Randomize();
    // A zero scale leaves the bar's scale as it was.
    const int escala = puzzle::Empezar_cuenta(cuenta, Module1().Modo_cromo);
    if (escala) P_barra.fijarEscala(escala);
    // A card puzzle is always 11 per side; any other new game starts at 6, whatever the difficulty
    // menu shows.
    tablero.Lado_puzzle = Module1().Modo_puzzle >= 3 ? 11 : 6;
    tablero.Ayuda_distancia = true;
    Actualiza_entrada();
    Repartir();
}

void F_puzzle::Actualiza_entrada() {
    tablero.Sonido = true;
    Menu_sonido->fijarChecked(true);
    I_copia->setPicture(QImage());
    // Any piece picture left from the previous game is wiped from the floating surface.
    Captura->lienzo().Cls();

    ajustarEntrada();
    const bool cromo = Module1().Modo_puzzle >= 3;
    for (ElementoMenu* m :
         {Menu_ayudas.get(), Menu_dificultad.get(), Menu_carga.get(), espacio1.get(), espacio2.get(), espacio3.get()})
        m->fijarVisible(!cromo);
    P_barra.setVisible(cromo);
    Timer1->fijarEnabled(cromo);
    if (!cromo) {
        const Lienzo& e = P_entrada->lienzo();
        // In own-picture mode, the mode is worked out again from the picture's width and height,
        // so the layout chosen below follows the picture now loaded.
        Module1().Modo_puzzle = puzzle::Modo_propio(e.ancho(), e.alto());
    }
    I_copia->setVisible(false);
    Marca_elegido->setVisible(false);

    const puzzle::Disposicion& d = puzzle::Disposicion_de(Module1().Modo_puzzle);
    Lienzo& carga = P_carga->lienzo();
    P_carga->redimensionar(d.anchoCarga, d.altoCarga);
    // The whole picture is stretched from the top-left corner to the layout's image size; every
    // piece is cut from this copy.
    carga.PaintPicture(P_entrada->lienzo().Picture(), 0, 0, d.anchoImagen, d.altoImagen);
    // The layout's outer size is the client area: it holds the board, the bar and the help row.
    fijarTamañoCliente(pixelesDeTwips(d.anchoVentana), pixelesDeTwips(d.altoVentana));
    L_colocados->move(IzquierdaColocados, d.arribaValores);
    L_distancia->move(IzquierdaDistancia, d.arribaValores);
    Label1->move(IzquierdaLabel1, d.arribaEtiquetas);
    Label2->move(IzquierdaLabel2, d.arribaEtiquetas);
    I_ayuda->move(IzquierdaAyuda, d.arribaAyudas);
    I_ayuda2->move(IzquierdaAyuda2, d.arribaAyudas);
    // A negative top means this layout leaves the bar where it is; the bar is also skipped while
    // it has no widget.
    if (d.arribaBarra >= 0 && P_barra.widget()) P_barra.widget()->move(IzquierdaBarra, d.arribaBarra);
    if (d.arribaCopia >= 0) I_copia->move(IzquierdaCopia, d.arribaCopia);
    Dsp->redimensionar(d.anchoCarga - 2, d.altoCarga - 2);
}

// ---- The board ---------------------------------------------------------------------------------------------------

void F_puzzle::Repartir() {
    puzzle::Repartir(tablero, generador());
    // A piece held on the old board is let go before anything queued can run: a release waiting in the queue
    // would otherwise drop it onto the new board, breaking the permutation (and the count, into a false win).
    fijarTagCaptura(QString());
    Captura->setVisible(false);
    // Taken before the event pump, so sigueCargada can tell afterwards whether this load of the
    // window is still the current one.
    const uint64_t carga = cargaActual();
    QCoreApplication::processEvents();  // the events already waiting, once
    if (!sigueCargada(carga)) return;   // closed meanwhile: nothing left to draw
    // Counting can end in a win message, which runs events again, so the load is checked once more
    // below.
    Cuenta_colocados();
    if (!sigueCargada(carga)) return;
    // Whatever was picked meanwhile came off the old picture: the new board starts with nothing held.
    fijarTagCaptura(QString());
    Captura->setVisible(false);
    I_copia->setVisible(false);
    Marca_elegido->setVisible(false);
    Visualizar();
}

void F_puzzle::Visualizar() {
    cliente()->update();
    Dsp->setVisible(false);
    const Lienzo& carga = P_carga->lienzo();
    const int n = tablero.Lado_puzzle;
    // The piece size comes from the source surface and the side; the floating surface and the
    // yellow frame take that same size.
    const puzzle::TamañoPieza t = puzzle::Tamaño_pieza(carga.ancho(), carga.alto(), n);
    tablero.Ancho_pieza = t.ancho;
    tablero.Alto_pieza = t.alto;
    const int ap = t.ancho, al = t.alto;
    Captura->redimensionar(ap, al);
    Marca_elegido->resize(ap, al);
    // The border and a one-pixel margin on each side.
    Dsp->redimensionar(n * ap + 2, n * al + 2);
    Lienzo& dsp = Dsp->lienzo();
    // Cell k sits at column k % n, row k / n and shows piece p from the same place in the source;
    // with n = 6, cell 7 (column 1, row 1) holding piece 14 copies source column 2, row 2.
    for (int k = 0; k < n * n; ++k) {
        const int p = tablero.Tablero[static_cast<size_t>(k)];
        // The +1 on both sides skips the one-pixel margin inside the border.
        dsp.BitBlt(ap * (k % n) + 1, al * (k / n) + 1, ap, al, carga, ap * (p % n) + 1, al * (p / n) + 1);
    }
    Dsp->Refresh();
    Dsp->move(0, 0);
    Dsp->setVisible(true);
}

void F_puzzle::Cuenta_colocados() {
    puzzle::Cuenta_colocados(tablero);
    // The label shows the pieces still to place: 36 pieces with 30 in place reads "6".
    L_colocados->fijarCaption(QString::number(tablero.Num_piezas - tablero.Colocados));
    L_colocados->update();
    Mira_colocacion();
}

void F_puzzle::Mira_colocacion() {
    const QString titulo = QStringLiteral("ENHORABUENA");
    // The logic decides which outcome applies for this mode; this window only shows the message or
    // starts the prize.
    switch (puzzle::Mira_colocacion(tablero, Module1().Modo_puzzle)) {
    case puzzle::Victoria::Ninguna: break;
    case puzzle::Victoria::Mensaje:
        MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE"), vbInformation, titulo);
        break;
    case puzzle::Victoria::MensajeRegalo:
        MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE, PREPARATE PARA EL REGALO"), vbInformation, titulo);
        break;
    case puzzle::Victoria::Cromo:
        // The countdown is stopped before the award so a tick cannot hide the window while the
        // award runs.
        Timer1->fijarEnabled(false);
        Dile_codigo();
        break;
    case puzzle::Victoria::Cuño:
        Timer1->fijarEnabled(false);
        MsgBox(QStringLiteral("MUY BIEN, ACABASTE EL PUZZLE,PREPARATE PARA EL REGALO"), vbInformation, titulo);
        // Won all the same if the window was closed while the message was up: the opener loads it again.
        Coge_regalo();
        break;
    }
}

void F_puzzle::Dsp_MouseDown(int Button, int, double, double) {
    // Only own-picture puzzles have a sample, and only the right button toggles it.
    if (Module1().Modo_puzzle >= 3 || Button != vbRightButton) return;
    const bool antes = Module1().Muestra_visible;
    Module1().Muestra_visible = !antes;
    if (antes) {
        Oculta_muestra();
    } else if (Menu_pequeña->Checked()) {
        Mostrar_pequeña();
    } else {
        Mostrar_grande();
    }
}

void F_puzzle::Dsp_MouseMove(int, int, double X, double Y) {
    // Before the first Visualizar the piece size is zero, and there is nothing to move.
    if (tablero.Ancho_pieza == 0 || tablero.Alto_pieza == 0) return;
    if (!Captura->isHidden()) {
        // The held piece is centred on the pointer: with a piece 50 wide and X = 120, its left
        // edge goes to 95 inside the border.
        colocarEnTablero(Captura, X - Captura->lienzo().ancho() / 2.0, Y - Captura->lienzo().alto() / 2.0);
    }
    Captura->Refresh();
}

void F_puzzle::Dsp_MouseUp(int Button, int, double X, double Y) {
    const int n = tablero.Lado_puzzle;
    const int ap = tablero.Ancho_pieza, al = tablero.Alto_pieza;
    // The cell under the release point is computed before the button test; its origin includes the
    // one-pixel margin.
    const int casilla = puzzle::Casilla_en(X, Y, ap, al, n);
    const int columna = casilla % n, fila = casilla / n;
    const int ox = ap * columna + 1, oy = al * fila + 1;
    if (Button != vbLeftButton) return;

    if (tagCaptura() == Pulsado) {
        if (tablero.enSuSitio(casilla)) return;  // a piece in place takes nothing: the piece stays held
        // A beep for each accepted drop, only when sound is on.
        if (tablero.Sonido) Beep();
        I_copia->setVisible(false);
        Marca_elegido->setVisible(false);
        I_copia->setPicture(QImage());
        Lienzo& dsp = Dsp->lienzo();
        // The order matters: the target cell's pixels go to the origin cell first, and only then
        // does the held copy cover the target; in the reverse order the target's piece would be
        // lost.
        dsp.BitBlt(origenX_, origenY_, ap, al, dsp, ox, oy);
        dsp.BitBlt(ox, oy, ap, al, Captura->lienzo(), 0, 0);
        fijarTagCaptura(QString());
        Captura->lienzo().Cls();
        Dsp->Refresh();
        Captura->setVisible(false);
        // The board model follows the pixels: Intercambiar swaps the cells, and the label then
        // shows the model's new count.
        puzzle::Intercambiar(tablero, casilla);
        L_colocados->fijarCaption(QString::number(tablero.Num_piezas - tablero.Colocados));
        L_colocados->update();

        // Taken before the win check, whose message lets events run.
        const uint64_t carga = cargaActual();
        Mira_colocacion();
        if (!sigueCargada(carga)) return;  // closed during a message: its labels are gone
        if (!tablero.Ayuda_distancia) return;
        // The distance help is about the cell just dropped on, shown as a number and two arrows.
        const puzzle::Ayuda a = puzzle::Ayuda_distancia(tablero, columna, fila);
        L_distancia->fijarCaption(QString::number(a.distancia));
        L_distancia->update();
        // The arrow pictures are taken from the hidden stock boxes built in construir.
        I_ayuda->setPicture(a.horizontal == puzzle::Flecha::Igual       ? I_igual->Picture()
                            : a.horizontal == puzzle::Flecha::Izquierda ? I_izquierda->Picture()
                                                                        : I_derecha->Picture());
        I_ayuda2->setPicture(a.vertical == puzzle::Flecha::Igual    ? I_igual->Picture()
                             : a.vertical == puzzle::Flecha::Arriba ? I_arriba->Picture()
                                                                    : I_abajo->Picture());
        return;
    }

    // A left release with nothing held picks up the piece under the pointer.
    if (!tagCaptura().isEmpty()) return;
    tablero.Pieza_cogida = tablero.Tablero[static_cast<size_t>(casilla)];
    tablero.Casilla_cogida = static_cast<int16_t>(casilla);
    // A piece whose number equals its cell is in place and is not picked up, though Pieza_cogida
    // and Casilla_cogida have already been overwritten.
    if (tablero.Pieza_cogida == casilla) return;
    Captura->redimensionar(ap, al);
    Captura->setVisible(true);
    origenX_ = ox;
    origenY_ = oy;
    // The floating piece is a pixel copy of the cell as it is drawn on the board now.
    Captura->lienzo().BitBlt(0, 0, ap, al, Dsp->lienzo(), ox, oy);
    Captura->Refresh();
    fijarTagCaptura(Pulsado);
    // Card puzzles also show a copy of the held piece in the help row and frame its origin cell in
    // yellow.
    if (Module1().Modo_puzzle > 2) {
        I_copia->setPicture(Captura->lienzo().Image());
        I_copia->setVisible(true);
        colocarEnTablero(Marca_elegido, ox, oy);
        Marca_elegido->setVisible(true);
    }
}

void F_puzzle::Form_Click() {
    // Only the window's own background is cleared; the board and the labels keep their content.
    cliente()->update();
}

// ---- Menus -------------------------------------------------------------------------------------------------------

void F_puzzle::Menu_distancia_Click() {
    const bool antes = tablero.Ayuda_distancia;
    tablero.Ayuda_distancia = !antes;
    // The label, value and both arrows of the distance help are shown or hidden together,
    // following the new setting.
    for (QWidget* w : {static_cast<QWidget*>(Label2.get()), static_cast<QWidget*>(L_distancia.get()),
                       static_cast<QWidget*>(I_ayuda.get()), static_cast<QWidget*>(I_ayuda2.get())})
        w->setVisible(!antes);
    // The menu check is flipped on its own, not derived from Ayuda_distancia.
    Menu_distancia->fijarChecked(!Menu_distancia->Checked());
}

void F_puzzle::Menu_sonido_Click() {
    Menu_sonido->fijarChecked(!Menu_sonido->Checked());
    tablero.Sonido = !tablero.Sonido;
}

void F_puzzle::cambiarLado(int lado) {
    // Only the item for the new side stays checked; a new side always means a new layout and a new
    // deal.
    Menu_36->fijarChecked(lado == 6);
    Menu_64->fijarChecked(lado == 8);
    Menu_121->fijarChecked(lado == 11);
    tablero.Lado_puzzle = static_cast<int16_t>(lado);
    Actualiza_entrada();
    Repartir();
}

void F_puzzle::Menu_36_Click() { cambiarLado(6); }
void F_puzzle::Menu_64_Click() { cambiarLado(8); }
void F_puzzle::Menu_121_Click() { cambiarLado(11); }

void F_puzzle::Menu_carga_Click() {
    const uint64_t carga = cargaActual();
    try {
        // With CancelError set, cancelling the dialog raises DialogoCancelado, which the handler
        // below drops silently.
        CommonDialog1.CancelError = true;
        CommonDialog1.DefaultExt = QStringLiteral("jpg");
        CommonDialog1.FileName = QString();
        // JPEG pictures under either ending, in any case of letters.
        CommonDialog1.Filter = QStringLiteral("GRAFICOS JPG |*.jpg;*.jpeg");
        CommonDialog1.FilterIndex = 1;
        CommonDialog1.Flags = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;
        CommonDialog1.ShowOpen();
        // The dialog is modal and lets events run: a window closed meanwhile is left alone.
        if (!sigueCargada(carga)) return;
        const QString archivo = CommonDialog1.FileName;
        if (archivo.isEmpty()) return;
        const QImage foto = leerImagen(archivo);  // the old picture stays when this fails
        // The new picture is sized into P_entrada before Actualiza_entrada works out the mode and
        // layout from it.
        P_entrada->lienzo().setPicture(foto);
        ajustarEntrada();
        Actualiza_entrada();
        Repartir();
    } catch (const ErrorPlataforma& e) {
        if (e.numero() == errores::DialogoCancelado) return;
        // Any other platform error from the dialog or the read gets the same "not recognised"
        // message.
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
    }
}

void F_puzzle::Menu_comenzar_Click() { Inicializa_puzzle(); }

void F_puzzle::Menu_pequeña_Click() {
    Menu_pequeña->fijarChecked(true);
    Menu_grande->fijarChecked(false);
    // Choosing a size shows the sample at once, even if it was hidden, without changing
    // Muestra_visible; a minimised sample stays minimised.
    if (Ventanas::F_muestra().estado() != EstadoVentana::Minimizada) Mostrar_pequeña();
}

void F_puzzle::Menu_grande_Click() {
    Menu_pequeña->fijarChecked(false);
    Menu_grande->fijarChecked(true);
    if (Ventanas::F_muestra().estado() != EstadoVentana::Minimizada) Mostrar_grande();
}

// ---- Countdown ---------------------------------------------------------------------------------------------------

void F_puzzle::Timer1_Timer() {
    const bool cromo = Module1().Modo_puzzle > 2;
    // The step runs in both modes, but only card puzzles draw the bar or react to the end of time.
    const bool agotado = puzzle::Paso_cuenta(cuenta, cromo);
    if (!cromo) return;
    const int r = cuenta.Segundos_restantes;
    // The line's length is the seconds left, and its colour comes from the seconds left, the
    // total, the blink state and the current colour.
    P_barra.fijarLinea(r, premios::colorCuentaAtras(r, cuenta.Segundos_totales, cuenta.Parpadeo, P_barra.colorLinea()));
    // Time is up: the window goes, with no message and no prize; the timer stays on.
    if (agotado) ocultar();
}

// ---- Sample window -----------------------------------------------------------------------------------------------

void F_puzzle::mostrarMuestra(bool grande) {
    F_muestra& m = Ventanas::F_muestra();
    if (m.estado() != EstadoVentana::Minimizada) {
        // The sample always shows the picture at its own size, taken from P_entrada rather than
        // from the stretched source.
        m.Image1->setPicture(P_entrada->lienzo().Picture());
        const puzzle::TamañoMuestra t =
            puzzle::Tamaño_muestra(anchoPantalla(), altoPantalla(), Module1().Modo_puzzle, grande);
        // The picture is the window less its frame: it fills the client area, and the frame comes around it.
        m.fijarTamañoCliente(t.anchoImagen, t.altoImagen);
        m.Image1->redimensionar(t.anchoImagen, t.altoImagen);
        m.mostrar();
    }
    // A minimised sample is only restored, with its old picture and size.
    if (m.estado() == EstadoVentana::Minimizada) m.estadoNormal();
}

void F_puzzle::Mostrar_pequeña() { mostrarMuestra(false); }
void F_puzzle::Mostrar_grande() { mostrarMuestra(true); }

void F_puzzle::Oculta_muestra() {
    F_muestra& m = Ventanas::F_muestra();
    // The window is restored before it is hidden, so the next showing does not find it minimised.
    m.estadoNormal();
    m.ocultar();
}

// ---- Prizes ------------------------------------------------------------------------------------------------------

void F_puzzle::Dile_codigo() { premios::Dile_codigo(colecciones::TipoColeccion::Cromos); }

void F_puzzle::Coge_regalo() {
    // The window is loaded first, because the call can come while it is unloaded, for example
    // after it was closed during the win message.
    cargar();
    premios::Coge_regalo(colecciones::TipoColeccion::Cuños);
}

// Closing the puzzle ends whatever puzzle mode was set, and nothing of the board or the countdown survives it:
// the next load starts as new.
void F_puzzle::Form_Unload() {
    // Mode 0 marks that no puzzle is running, and every board and countdown field returns to its
    // default.
    Module1().Modo_puzzle = 0;
    tablero = puzzle::Tablero{};
    cuenta = puzzle::CuentaAtras{};
    origenX_ = 0;
    origenY_ = 0;
}
