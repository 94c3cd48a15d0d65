#include "collections/f_gene_sellos.h"

#include "platform/error.h"
#include "platform/fuentes.h"
#include "platform/imagenes.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/diseno.h"
#include "resources/iconos_app.h"

#include <QDir>
#include <QMainWindow>

using namespace plataforma;
using colecciones::ClaseGenerada;

namespace {

// Sizes in pixels: the client area; the step from one slot to the next, which leaves 7 pixels between slots; a
// slot's sides, square for a die stamp and 73 x 57 (or 57 x 73) for a card.
constexpr int AnchoVentana = 353;
constexpr int AltoVentana = 545;
constexpr int Paso = 80;
constexpr int LadoLargo = 73;
constexpr int LadoCorto = 57;

const QString AyudaCasilla = QStringLiteral("Pulsa para buscar imagen");
const QString TextoPulsar = QStringLiteral("PULSAR");

bool cancelado(const ErrorPlataforma& e) { return e.numero() == errores::DialogoCancelado; }

}  // namespace

F_gene_Sellos::F_gene_Sellos() : Ventana(QStringLiteral("F_gene_Sellos")) {}

ClaseGenerada F_gene_Sellos::clase() const {
    if (Modo_cuños) return ClaseGenerada::Cuños;
    if (Modo_cromos) return Cromos_horizontales ? ClaseGenerada::CromosHorizontales : ClaseGenerada::CromosVerticales;
    return ClaseGenerada::Ninguna;
}

// ---- Design ---------------------------------------------------------------------------------------------------

void F_gene_Sellos::construir() {
    // The dialog is part of the window's design: a new load starts it afresh.
    CommonDialog1 = DialogoComun{};

    fijarTitulo(QStringLiteral("GENERADORA"));
    fijarTamañoCliente(AnchoVentana, AltoVentana);
    ventanaQt()->setWindowIcon(recursos::icono_tarvelin());

    crearMenu(Menu_que_hacer, this, QStringLiteral("¿ QUE QUIERES HACER ?"));
    crearMenu(Menu_crea_c_cuños, Menu_que_hacer.get(), QStringLiteral("Colección de Cuños ( 120 X 120 PIXEL ) cpw"),
              [this] { Menu_crea_c_cuños_Click(); });
    crearMenu(Menu_crea_c_cromos_H, Menu_que_hacer.get(),
              QStringLiteral("Colección de Cromos Horizontales ( 160 X 120 PIXEL )  ppw"),
              [this] { Menu_crea_c_cromos_H_Click(); });
    crearMenu(Menu_crea_c_cromos_V, Menu_que_hacer.get(),
              QStringLiteral("Colección de Cromos Verticales ( 120 X 160 PIXEL ) ppw"),
              [this] { Menu_crea_c_cromos_V_Click(); });

    crearConDiseño(Frame_Cromos, cliente(), px(8, 104, 337, 425))->setVisible(false);

    crearConDiseño(Shape3, Frame_Cromos.get(), px(8, 16, 313, 73));
    Shape3->rellenar(RGB(255, 128, 0), Negro);
    Shape3->setVisible(false);

    crearConDiseño(C_Crea_Cromos, Frame_Cromos.get(),
                   px(16, 24, 297, 57, QStringLiteral("CREA COLECCION CROMOS EN PPW"), {}, fuentes::Negrita));
    C_Crea_Cromos->Click = [this] { C_Crea_Cromos_Click(); };
    C_Crea_Cromos->setVisible(false);

    for (int i = 0; i < 16; ++i) {
        const Diseño casilla = px(8 + Paso * (i % 4), 104 + Paso * (i / 4), LadoLargo, LadoLargo, {}, AyudaCasilla);
        CajaImagen* im = crearConDiseño(Imagen_Cromo_C, i, Frame_Cromos.get(), casilla);
        im->setStretch(true);
        im->Click = [this, i] { Imagen_Cromo_C_Click(i); };
    }
    for (int i = 0; i < 16; ++i) {
        Etiqueta* l = crearConDiseño(L_pulsar, i, Frame_Cromos.get(),
                                     px(16 + Paso * (i % 4), 112 + Paso * (i / 4), 47, 17, TextoPulsar, {},
                                        Fuente{QStringLiteral("Small Fonts"), 6, true}));
        l->fijarTransparente(true);
        // The label lies on its slot: a click on it is a click on the slot.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Outside the client area: a work surface the player never sees.
    crearConDiseño(Imagen_coleccion, cliente(), px(592, -160, 480, 480));
    Imagen_coleccion->setVisible(false);
    Imagen_coleccion->lienzo().setFontName(QStringLiteral("Small Fonts"));

    centrar();
}

// ---- Choosing the kind ---------------------------------------------------------------------------------------

void F_gene_Sellos::Menu_crea_c_cuños_Click() {
    Modo_cuños = true;
    Modo_cromos = false;
    prepararClase(ClaseGenerada::Cuños);
}

void F_gene_Sellos::Menu_crea_c_cromos_H_Click() {
    Modo_cromos = true;
    Modo_cuños = false;
    Cromos_horizontales = true;
    Calidad_jpg = colecciones::CalidadCromos;
    prepararClase(ClaseGenerada::CromosHorizontales);
}

void F_gene_Sellos::Menu_crea_c_cromos_V_Click() {
    Modo_cromos = true;
    Modo_cuños = false;
    Cromos_horizontales = false;
    Calidad_jpg = colecciones::CalidadCromos;
    prepararClase(ClaseGenerada::CromosVerticales);
}

void F_gene_Sellos::prepararClase(ClaseGenerada c) {
    // A new kind starts from a blank picture with the create button hidden: a file is never written from the
    // tiles of the kind chosen before.
    const QSize total = colecciones::tamañoColeccion(c);
    Imagen_coleccion->redimensionar(total.width(), total.height());
    Imagen_coleccion->lienzo().Cls();
    C_Crea_Cromos->setVisible(false);
    Shape3->setVisible(false);

    const int ancho = c == ClaseGenerada::CromosVerticales ? LadoCorto : LadoLargo;
    const int alto = c == ClaseGenerada::CromosHorizontales ? LadoCorto : LadoLargo;
    for (int i = 0; i < 16; ++i) {
        Imagen_Cromo_C[i]->setPicture(QImage());
        Imagen_Cromo_C[i]->redimensionar(ancho, alto);
        const bool usada = colecciones::casillaUsada(c, i);
        Imagen_Cromo_C[i]->setVisible(usada);
        L_pulsar[i]->setVisible(usada);
    }
    Frame_Cromos->setVisible(true);
}

// ---- Filling a slot ------------------------------------------------------------------------------------------------

int F_gene_Sellos::casillasLlenas() {
    int n = 0;
    for (int i = 0; i < 16; ++i) n += !Imagen_Cromo_C[i]->Picture().isNull();
    return n;
}

void F_gene_Sellos::Imagen_Cromo_C_Click(int Index) {
    const ClaseGenerada c = clase();
    if (!colecciones::casillaUsada(c, Index)) return;
    const uint64_t carga = cargaActual();
    try {
        CommonDialog1.CancelError = true;
        CommonDialog1.Flags = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;
        if (colecciones::esDeCromos(c)) {
            // Default extension, file name and filter index stay as the dialog's last use left them.
            CommonDialog1.Filter =
                QStringLiteral("CROMOS PARA COLECCION EN BMP|*.bmp|CROMOS PARA COLECCION EN JPG |*.jpg");
        } else {
            CommonDialog1.DefaultExt = QStringLiteral("bmp");
            CommonDialog1.FileName = QString();
            CommonDialog1.Filter = QStringLiteral("CUÑOS DE COLECCION EN BMP|*.bmp");
            CommonDialog1.FilterIndex = 1;
        }
        CommonDialog1.ShowOpen();
    } catch (const ErrorPlataforma& e) {
        if (cancelado(e)) return;
        throw;
    }
    // The dialog waited in a nested loop: the window may have been closed meanwhile.
    if (!sigueCargada(carga)) return;

    QImage imagen;
    try {
        imagen = leerImagen(CommonDialog1.FileName);
    } catch (const ErrorPlataforma&) {
        MsgBox(QStringLiteral("ARCHIVO NO RECONOCIDO"), vbCritical, QStringLiteral("AVISO"));
        return;  // the slot keeps what it had
    }
    if (!sigueCargada(carga)) return;

    Imagen_Cromo_C[Index]->setPicture(imagen);
    L_pulsar[Index]->setVisible(false);
    colecciones::pintarCasilla(Imagen_coleccion->lienzo(), c, Index, imagen);
    Imagen_coleccion->Refresh();
    cliente()->update();

    if (casillasLlenas() >= colecciones::casillasNecesarias(c)) {
        C_Crea_Cromos->setText(colecciones::textoBotonCrear(c));
        Shape3->setVisible(true);
        C_Crea_Cromos->setVisible(true);
        C_Crea_Cromos->raise();
    }
}

// ---- Creating the file ---------------------------------------------------------------------------------------------

void F_gene_Sellos::C_Crea_Cromos_Click() {
    const ClaseGenerada c = clase();
    if (c == ClaseGenerada::Ninguna) return;
    const colecciones::AjustesGuardado ajustes = colecciones::ajustesGuardado(c);
    const uint64_t carga = cargaActual();
    try {
        CommonDialog1.CancelError = true;
        CommonDialog1.DialogTitle = colecciones::TituloGuardar;
        CommonDialog1.DefaultExt = ajustes.DefaultExt;
        // Proposed in the user's own pictures (or documents) folder, where a person keeps such files.
        CommonDialog1.FileName = QDir(colecciones::carpetaPropuesta()).filePath(ajustes.nombre);
        CommonDialog1.Filter = ajustes.Filter;
        CommonDialog1.FilterIndex = 1;
        CommonDialog1.Flags = cdl::cdlOFNPathMustExist | cdl::cdlOFNOverwritePrompt;
        CommonDialog1.ShowSave();
    } catch (const ErrorPlataforma& e) {
        if (cancelado(e)) return;
        throw;
    }
    if (!sigueCargada(carga)) return;

    const Lienzo& coleccion = Imagen_coleccion->lienzo();
    try {
        colecciones::escribirColeccionGenerada(c, CommonDialog1.FileName, coleccion.Image(), Calidad_jpg);
    } catch (const std::exception&) {
        // Nothing was put under the chosen name; a save that fails must not look like one that worked.
        MsgBox(QStringLiteral("NO SE HA PODIDO GUARDAR LA COLECCION"), vbCritical, QStringLiteral("AVISO"));
    }
}
