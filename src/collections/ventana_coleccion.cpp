#include "collections/ventana_coleccion.h"

#include "app/entrada_form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "games/parejas/f_parejas.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/collections/codigos.h"
#include "logic/collections/vista_poseidos.h"
#include "platform/aleatorio.h"
#include "platform/error.h"
#include "platform/fuentes.h"
#include "platform/texto.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/iconos_coleccion.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

using namespace plataforma;
using colecciones::TipoColeccion;

namespace {

// The puzzle takes the card's clean tile in its input picture box. Until the puzzle window has that box, the
// tile stays in our work surface and the puzzle starts from its own state.
template <class Puzzle>
void entregarAlPuzzle(Puzzle& puzzle, const QImage& tesela) {
    if constexpr (requires { puzzle.P_entrada->lienzo(); }) {
        puzzle.P_entrada->lienzo().setPicture(tesela);
    } else {
        (void)puzzle;
        (void)tesela;
    }
}

// Sizes in pixels: the client area; a slot's picture, square for a die stamp and 73 x 55 (or 55 x 73) for a
// card, whose pictures are 4:3; the step from one slot to the next, which leaves 7 pixels between pictures.
constexpr int AnchoVentana = 526;
constexpr int AltoVentana = 342;
constexpr int LadoImagen = 73;
constexpr int LadoCortoCromo = 55;
constexpr int Paso = 80;

// The texts in which the two windows differ.
struct TextosDeClase {
    QString titulo;     // the window's caption
    QString extension;  // the open dialog's default extension
    QString filtro;     // and its filter
    QString dificil;    // the two answers of the question that starts a game
    QString facil;
};

const TextosDeClase& textos(TipoColeccion tipo) {
    static const TextosDeClase cuños{QStringLiteral("COLECCIONES DE CUÑOS"), QStringLiteral("cpw"),
                                     QStringLiteral("COLECCIONES DE CUÑOS cpw|*.cpw"),
                                     QStringLiteral("(SI) DIFICIL, PARA VALIENTES - CUÑO DIRECTO EN 8 MINUTOS"),
                                     QStringLiteral("(NO) FACIL, PARA INUTILES  - CUÑO ALEATORIO EN 15 MINUTOS")};
    static const TextosDeClase cromos{QStringLiteral("COLECCIONES DE CROMOS"), QStringLiteral("ppw"),
                                      QStringLiteral("COLECCIONES DE CROMOS ppw|*.ppw"),
                                      QStringLiteral("(SI) DIFICIL, PARA VALIENTES - CROMO DIRECTO EN 10 MINUTOS"),
                                      QStringLiteral("(NO) FACIL, PARA INUTILES  - CROMO ALEATORIO EN 20 MINUTOS")};
    return tipo == TipoColeccion::Cuños ? cuños : cromos;
}

}  // namespace

VentanaColeccion::VentanaColeccion(const QString& nombre, TipoColeccion tipo) : Ventana(nombre), tipo_(tipo) {}

// ---- The kind's values ---------------------------------------------------------------------------------------------

bool& VentanaColeccion::cargadaEnModule1() const {
    return esCuños() ? Module1().Cuños_cargados : Module1().Cromos_cargados;
}

bool VentanaColeccion::cargada() const { return cargadaEnModule1(); }

QString& VentanaColeccion::nombreColeccion() const {
    return esCuños() ? Module1().Nombre_coleccion_cuños : Module1().Nombre_coleccion_cromos;
}

std::array<bool, 17>& VentanaColeccion::poseidos() const {
    return esCuños() ? Module1().Cuños_poseidos : Module1().Cromos_poseidos;
}

const std::array<QString, 17>& VentanaColeccion::codigos() const {
    return esCuños() ? Module1().Codigos_cuños : Module1().Codigos_cromos;
}

QImage& VentanaColeccion::imagenColeccion() const {
    return esCuños() ? Module1().Imagen_coleccion_cuños : Module1().Imagen_coleccion_cromos;
}

bool VentanaColeccion::horizontales() const { return esCuños() || horizontales_; }

// ---- Design ---------------------------------------------------------------------------------------------------------

void VentanaColeccion::construir() {
    const bool cuños = esCuños();
    fijarTitulo(textos(tipo_).titulo);
    fijarTamañoCliente(AnchoVentana, AltoVentana);
    if (cuños) ventanaQt()->setWindowIcon(QIcon(QPixmap::fromImage(recursos::icono_coleccion_cuños())));
    fijarFuente(cliente(), fuentes::Normal);

    // The checklist picture: 145 x 153 with the sunken border, 141 x 149 to draw on, white at design.
    crearConDiseño(Picture1, cliente(), px(16, 8, 145, 153), {.borde = true});
    Picture1->lienzo().setFontName(QStringLiteral("MS Sans Serif"));
    Picture1->lienzo().setFontSize(8.25);
    for (int i = 0; i < 16; ++i) {
        const QPoint e = colecciones::esquinaCasilla(i);
        // Inside the border: the squares are placed in the picture's drawing area.
        Figura* s = crearConDiseño(Shape1, i, Picture1.get(), px(e.x() + 2, e.y() + 2, 25, 25));
        s->fijarForma(Figura::Cuadrado);
        s->setVisible(false);
    }

    // The captions are set on two lines, a word on each; the accessible names keep them on one line.
    crearConDiseño(
        C_carga, cliente(),
        px(8, 168, 89, 33, QStringLiteral("CARGA\nCOLECCION"), QStringLiteral("CARGA UNA COLECCION DE CUÑOS EN CPW")));
    C_carga->setAccessibleName(QStringLiteral("CARGA COLECCION"));
    C_carga->Click = [this] { C_carga_Click(); };

    crearConDiseño(Command1, cliente(),
                   px(104, 168, 73, 33, QStringLiteral("GUARDA\nIMAGEN"),
                      QStringLiteral("CREA LA IMAGEN PARA TUS AMIGOS Y QUE SEPAN LOS QUE TIENES")));
    Command1->setAccessibleName(QStringLiteral("GUARDA IMAGEN"));
    Command1->Click = [this] { Command1_Click(); };

    crearConDiseño(Label1, cliente(),
                   px(16, 208, 145, 16, QStringLiteral("INTRODUCE EL CODIGO"), {}, fuentes::Negrita));

    for (int i = 0; i < 7; ++i) {
        CuadroTexto* t =
            crearConDiseño(Text1, i, cliente(), px(8 + 24 * i, 224, 25, 25, {}, {}, fuentes::GrandeNegrita));
        t->fijarMaxLength(1);
        t->Change = [this, i] { Text1_Change(i); };
    }

    crearConDiseño(C_validar, cliente(),
                   px(8, 256, 81, 33, QStringLiteral("VALIDAR"), QStringLiteral("VALIDA LOS CODIGOS INSERTADOS")));
    C_validar->Click = [this] { C_validar_Click(); };

    const QString ayudaBorrar = QStringLiteral("BORRA LOS DATOS INSERTADOS");
    crearConDiseño(C_borrar, cliente(),
                   cuños ? px(96, 256, 81, 33, QStringLiteral("BORRAR"), ayudaBorrar)
                         : px(104, 256, 73, 33, QStringLiteral("BORRAR"), ayudaBorrar));
    C_borrar->Click = [this] { C_borrar_Click(); };

    crearConDiseño(C_regreso, cliente(),
                   px(8, 296, 121, 41, QStringLiteral("REGRESAR"), QStringLiteral("SALIR DE LAS COLECCIONES")));
    C_regreso->Click = [this] { C_regreso_Click(); };

    crearConDiseño(C_Codigos_K5193, cliente(),
                   px(136, 296, 41, 41, {}, QStringLiteral("JUEGA CON K5193 Y SACA 3 CODIGOS")),
                   recursos::icono_codigos());
    C_Codigos_K5193->Click = [this] { C_Codigos_K5193_Click(); };

    crearConDiseño(Frame1, cliente(), px(192, 0, 329, 337));

    // Behind the item images, so that only its edge shows around the item it frames.
    crearConDiseño(Marca_elegido, Frame1.get(), px(0, 0, 89, 89))->fijarForma(Figura::Cuadrado);
    Marca_elegido->rellenar(RGB(0, 0, 255), RGB(0, 0, 255));
    Marca_elegido->setVisible(false);

    for (int i = 0; i < 16; ++i) {
        const int x = 8 + Paso * (i % 4), y = 16 + Paso * (i / 4);
        CajaImagen* im =
            crearConDiseño(imagenes_, i, Frame1.get(), px(x, y, LadoImagen, cuños ? LadoImagen : LadoCortoCromo));
        im->setStretch(true);
        // The right button starts a game (MouseDown); only the left one puts the item on the postmark.
        im->Click = [this, i] {
            if (ultimoBoton_ == vbLeftButton) Imagen_Click(i);
        };
        im->DblClick = [this, i] { Imagen_DblClick(i); };
        im->MouseDown = [this, i](int b, int s, double x2, double y2) {
            ultimoBoton_ = b;
            Imagen_MouseDown(i, b, s, x2, y2);
        };
        if (!colecciones::itemDibujado(tipo_, i + 1)) im->setVisible(false);
    }
    for (int i = 0; i < 16; ++i) {
        const QString numero = QString::number(colecciones::numeroImpreso(tipo_, i + 1));
        Etiqueta* l =
            crearConDiseño(Label2, i, Frame1.get(), px(64 + Paso * (i % 4), 72 + Paso * (i / 4), 17, 17, numero));
        l->fijarTransparente(true);
        l->fijarColorTexto(RGB(255, 0, 0));
        if (!colecciones::itemDibujado(tipo_, i + 1)) l->setVisible(false);
    }

    // Hidden work surface and the whole collection picture, outside the visible area.
    P_Imagen_cuño.crear(colecciones::LadoTrabajoCuños, colecciones::LadoTrabajoCuños, cliente(), Blanco);
    P_Imagen_cuño->move(AnchoVentana + 10, 0);
    P_Imagen_cuño->setVisible(false);
    I_coleccion.crear(cliente());
    I_coleccion->move(AnchoVentana + 10, 0);
    I_coleccion->setVisible(false);

    centrar();
}

void VentanaColeccion::Form_Load() {
    // A window closed with its close box and opened again shows the collection it had.
    if (cargada()) {
        I_coleccion->setPicture(imagenColeccion());
        if (!esCuños()) ajustarImagenesCromos();
        Vista_poseidos();
    }
}

void VentanaColeccion::Form_Activate() {
    // A colour changed in the main window while this window was hidden shows now.
    if (cargada()) Vista_poseidos();
}

void VentanaColeccion::ajustarImagenesCromos() {
    for (int i = 0; i < 16; ++i) {
        if (horizontales_)
            imagenes_[i]->redimensionar(LadoImagen, LadoCortoCromo);
        else
            imagenes_[i]->redimensionar(LadoCortoCromo, LadoImagen);
    }
}

// ---- Loading -------------------------------------------------------------------------------------------------------

void VentanaColeccion::C_carga_Click() {
    const bool cuños = esCuños();
    Frame1->setVisible(false);
    C_borrar_Click();
    DialogoComun& dialogo = Ventanas::Form1_entrada().Dialogo_comun();
    try {
        dialogo.CancelError = true;
        dialogo.DefaultExt = textos(tipo_).extension;
        dialogo.FileName = QString();
        dialogo.Filter = textos(tipo_).filtro;
        dialogo.FilterIndex = 1;
        dialogo.Flags = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;
        dialogo.ShowOpen();
    } catch (const ErrorPlataforma& e) {
        if (e.numero() == errores::DialogoCancelado) {
            // Cancelled: the loaded collection stays, with empty code boxes.
            Frame1->setVisible(true);
        } else {
            MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
            if (estaCargada()) Frame1->setVisible(true);
        }
        return;
    }

    const QString ruta = dialogo.FileName;
    try {
        colecciones::ColeccionLeida leida = colecciones::leerColeccion(ruta, tipo_);
        // A file name that cannot lose its extension would leave the checklist without a name: such a file is
        // reported as not recognised, refused before anything changes.
        bool completo = false;
        colecciones::nombreColeccion(ruta, &completo);
        if (!completo) throw ErrorPlataforma(errores::ProcedimientoInvalido, ruta);

        // Everything read: from here on the new collection replaces the old one.
        if (!cuños) {
            Ventanas::F_puzzle().ocultar();
            horizontales_ = leida.Cromos_horizontales;
            ajustarImagenesCromos();
        }
        imagenColeccion() = leida.imagen;
        I_coleccion->setPicture(leida.imagen);
        colecciones::confirmarColeccion(leida, Module1());
        Vista_poseidos();
        Frame1->update();
        Ventanas::Form1_entrada().Repintar();
        cargadaEnModule1() = true;
        Frame1->setVisible(true);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
        // Nothing was changed: the collection loaded before is still the one shown.
        if (estaCargada()) Frame1->setVisible(true);
    }
}

// ---- The checklist view ---------------------------------------------------------------------------------------------

void VentanaColeccion::Vista_poseidos() {
    colecciones::EntradaVista e;
    e.tipo = tipo_;
    e.horizontales = horizontales();
    e.coleccion = imagenColeccion();
    e.poseidos = poseidos();
    e.tinta = Module1().Color_tinta;
    e.ruta = colecciones::archivoDeColeccion(tipo_);
    for (int i = 0; i < 16; ++i) {
        const QPoint p = Shape1[i]->pos();
        e.esquinas[i] = QPoint(p.x() - 2, p.y() - 2);  // squares sit inside the 2-pixel border
    }
    const colecciones::ResultadoVista r =
        colecciones::dibujarVistaPoseidos(e, Picture1->lienzo(), P_Imagen_cuño->lienzo());
    for (int i = 0; i < 16; ++i) {
        if (!colecciones::itemDibujado(tipo_, i + 1)) continue;
        imagenes_[i]->setPicture(r.imagenes[i]);
        imagenes_[i]->setToolTip(r.ayudas[i]);
        imagenes_[i]->Refresh();
    }
    nombreColeccion() = r.nombre;
    Picture1->Refresh();
}

// ---- Code boxes ----------------------------------------------------------------------------------------------------

void VentanaColeccion::Text1_Change(int Index) {
    // The focus can only move in a window on screen; in a hidden one the move is skipped.
    if (!esVisible()) return;
    if (Index < 6)
        Text1[Index + 1]->setFocus();
    else
        C_validar->setFocus();
}

void VentanaColeccion::C_borrar_Click() {
    for (int i = 0; i < 7; ++i) Text1[i]->setText(QString());
}

void VentanaColeccion::C_validar_Click() {
    QStringList cajas;
    for (int i = 0; i < 7; ++i) cajas << Text1[i]->text();
    Module1().Codigo_tecleado = colecciones::Codigo_tecleado_de(cajas);
    const uint64_t carga = cargaActual();
    if (colecciones::codigoBienFormado(Module1().Codigo_tecleado)) Valida_datos();
    // The window may have been closed while the failure's message was up.
    if (!sigueCargada(carga)) return;
    if (esCuños()) Marca_elegido->setVisible(false);
}

void VentanaColeccion::Valida_datos() {
    // The mark goes into the file before the item shows as owned: a file moved, deleted, replaced or made
    // read-only since the load leaves the item as it was, in memory, in the view and on disk.
    int n = 0;
    try {
        n = colecciones::Valida_datos_marca(tipo_, Module1());
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("NO SE HA PODIDO GUARDAR EL CODIGO EN LA COLECCION"), vbCritical,
               QStringLiteral("AVISO"));
        return;
    }
    if (n == 0) return;  // a wrong code is ignored without a word
    Vista_poseidos();
}

// ---- Items ---------------------------------------------------------------------------------------------------------

void VentanaColeccion::Imagen_Click(int Index) {
    const QImage imagen = imagenes_[Index]->Picture();
    if (imagen.isNull()) return;
    EntradaForm1& form1 = Ventanas::Form1_entrada();
    const bool poseido = poseidos()[Index + 1];
    if (esCuños()) {
        form1.Entrega_cuño(imagen);
        Module1().Cuño_no_poseido = !poseido;
    } else {
        form1.Entrega_sello(imagen);
    }
    if (poseido) {
        const QString codigo = codigos()[Index + 1];
        for (int i = 0; i < 7; ++i) Text1[i]->setText(Mid(codigo, i + 1, 1));
    }
    form1.Carga_cuño();
}

void VentanaColeccion::Imagen_DblClick(int) { ocultar(); }

void VentanaColeccion::C_regreso_Click() { ocultar(); }

void VentanaColeccion::Imagen_MouseDown(int Index, int Button, int, double, double) {
    const int16_t n = static_cast<int16_t>(Index + 1);
    (esCuños() ? Module1().Numero_cuño : Module1().Numero_cromo) = n;
    if (imagenes_[Index]->Picture().isNull() || Button != vbRightButton) return;

    Randomize();
    const QString crlf = QStringLiteral("\r\n");
    const TextosDeClase& texto = textos(tipo_);
    const uint64_t carga = cargaActual();
    const int respuesta = MsgBox(
        QStringLiteral("¿ QUIERES JUGAR EN MODO DIFICIL ?") + crlf + crlf + texto.dificil + crlf + crlf + texto.facil,
        vbYesNo + vbQuestion, QStringLiteral("JUGAR EN MODO DIFICIL"));
    if (!sigueCargada(carga)) return;  // closed while the question was open
    const int16_t modo = respuesta == vbYes ? 2 : 3;

    if (esCuños()) {
        Module1().Modo_parejas = modo;
        F_parejas& parejas = Ventanas::F_parejas();
        parejas.estadoNormal();
        parejas.Inicializa_juego();
        parejas.mostrar();
        return;
    }

    Module1().Modo_cromo = modo;
    Module1().Modo_puzzle = horizontales_ ? 3 : 4;
    F_puzzle& puzzle = Ventanas::F_puzzle();
    puzzle.estadoNormal();
    // The card's clean tile, without the marks of a card not owned, cut from the whole collection picture.
    const QSize t = colecciones::tamañoTeselaDeTipo(tipo_, horizontales_);
    const QPoint o = colecciones::origenTesela(tipo_, horizontales_, n);
    Lienzo& trabajo = P_Imagen_cuño->lienzo();
    trabajo.redimensionar(t.width(), t.height());
    trabajo.PaintPicture(imagenColeccion(), 0, 0, t.width(), t.height(), o.x(), o.y(), t.width(), t.height());
    entregarAlPuzzle(puzzle, trabajo.Image());
    puzzle.Inicializa_puzzle();
    puzzle.estadoNormal();
    puzzle.mostrar();
}

// ---- Earning codes, picture for friends -----------------------------------------------------------------------------

void VentanaColeccion::C_Codigos_K5193_Click() {
    // Only with a collection loaded: the second item image then holds a picture.
    if (imagenes_[1]->Picture().isNull()) return;
    Ventanas::Abre_K5193(tipo_);
}

void VentanaColeccion::Command1_Click() {
    Ventanas::Form1_entrada().Imprimir_imagen_coleccion(nombreColeccion(), tipo_);
}
