// Designer controls of Form1: background colours, ink, tone and brightness, centre and arc texts with their spans
// and turns, ring styles, the arc switch, coloured border, perforation, the two frames, and the postmark dragged
// over the composite. Each handler changes the designer state, redraws (by flag through Refrescar, or directly
// through Carga_cuño) and ends with the common ending that puts the mission code and the frames back.
#include "app/form1.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "platform/error.h"
#include "platform/numeros.h"
#include "platform/widgets/diseno.h"
#include "resources/iconos_diseno.h"

#include <algorithm>
#include <exception>

using namespace plataforma;

namespace {

// The background colours down the left edge, top to bottom, with the row of each swatch.
struct ColorFondo {
    Color color;
    const char* ayuda;
    int y;
};
const ColorFondo ColoresFondo[16] = {
    {RGB(0x00, 0x00, 0x00), "NEGRO", 16},          {RGB(0x80, 0x00, 0x00), "ROJO OSCURO", 35},
    {RGB(0x00, 0x80, 0x00), "VERDE OSCURO", 53},   {RGB(0x80, 0x80, 0x00), "OLIVA", 72},
    {RGB(0x00, 0x00, 0x80), "AZUL MARINO", 91},    {RGB(0x80, 0x00, 0x80), "PURPURA", 109},
    {RGB(0x00, 0x80, 0x80), "VERDE AZULADO", 128}, {RGB(0x80, 0x80, 0x80), "GRIS", 147},
    {RGB(0xC0, 0xC0, 0xC0), "PLATA", 165},         {RGB(0xFF, 0x00, 0x00), "ROJO", 184},
    {RGB(0x00, 0xFF, 0x00), "VERDE", 203},         {RGB(0xFF, 0xFF, 0x00), "AMARILLO", 221},
    {RGB(0x00, 0x00, 0xFF), "AZUL", 240},          {RGB(0xFF, 0x00, 0xFF), "FUCSIA", 259},
    {RGB(0x00, 0xFF, 0xFF), "AGUA MARINA", 277},   {RGB(0xFF, 0xFF, 0xFF), "BLANCO", 296},
};

// The client heights PERSONALIZAR ARCO sets, in pixels: with the style row shown the window grows to hold it;
// closed by the player it is two pixels taller than at start-up, and a die that is not owned puts it back to the
// start-up height.
constexpr int Alto_cliente_cerrado_forzado = 440;
constexpr int Alto_cliente_cerrado = 442;
constexpr int Alto_cliente_abierto = 507;

// PERSONALIZAR ARCO's height with the style row hidden, and shown under it.
constexpr int Alto_personalizar = 57;
constexpr int Alto_personalizar_abierto = 25;

// The designer's controls as the drawing reads them at every redraw: the window's own while it is loaded, the
// drawing's in-memory set otherwise.
class ControlesDiseño : public ControlesMatasellos {
public:
    explicit ControlesDiseño(Form1& f) : f_(f) {}

    QString Text1() const override { return texto(f_.Text1.siCargada(), memoria().texto1); }
    QString Text2() const override { return texto(f_.Text2.siCargada(), memoria().texto2); }
    QString Text_A() const override { return texto(f_.Text_A.siCargada(), memoria().textoA); }
    void setText_A(const QString& t) override { ponerTexto(f_.Text_A.siCargada(), memoria().textoA, t); }
    QString Text_A_2() const override { return texto(f_.Text_A_2.siCargada(), memoria().textoA2); }
    void setText_A_2(const QString& t) override { ponerTexto(f_.Text_A_2.siCargada(), memoria().textoA2, t); }
    bool Option_Debil() const override {
        const BotonOpcion* o = f_.Option_Debil.siCargada();
        return o ? o->Value() : memoria().debil;
    }
    bool CBrillo() const override {
        const CasillaVerificacion* c = f_.CBrillo.siCargada();
        return c ? c->Value() != vbUnchecked : memoria().brillo;
    }
    void Frame5_Visible(bool v) override { mostrar(f_.Frame5.siCargada(), memoria().frame5, v); }
    void Frame6_Visible(bool v) override { mostrar(f_.Frame6.siCargada(), memoria().frame6, v); }

private:
    ControlesEnMemoria& memoria() const { return f_.Dibujo.controlesEnMemoria(); }
    static QString texto(const CuadroTexto* caja, const QString& otro) { return caja ? caja->text() : otro; }
    static void ponerTexto(CuadroTexto* caja, QString& otro, const QString& t) {
        otro = t;
        if (caja) caja->setText(t);  // runs the box's change handler, as setting it from code does
    }
    static void mostrar(Marco* marco, bool& otro, bool v) {
        otro = v;
        if (marco) marco->setVisible(v);
    }

    Form1& f_;
};

// A colour swatch: a small picture box whose background is the colour.
CuadroImagen* muestra(Control<CuadroImagen>& m, QWidget* padre, int x, int y) {
    return crearConDiseño(m, padre, px(x, y, 17, 17), {.fondo = Negro});
}

// The four width options of a panel, the first one selected.
void opcionesAncho(Controles<BotonOpcion>& o, QWidget* padre, int x0, int x1) {
    const int xs[4] = {x0, x1, x0, x1};
    const int ys[4] = {0, 0, 27, 27};
    for (int i = 0; i < 4; ++i) crearConDiseño(o, i, padre, px(xs[i], ys[i], 17, 17));
    o[0]->setChecked(true);
}

}  // namespace

void Form1::construir_controles() {
    if (!controlesDiseño_) controlesDiseño_ = std::make_unique<ControlesDiseño>(*this);
    Dibujo.usarControles(controlesDiseño_.get());
    QWidget* const w = cliente();

    // Background colours, down the left edge.
    for (int i = 0; i < 16; ++i) {
        BotonComando* b = crearConDiseño(B_F_color, i, w, px(8, ColoresFondo[i].y, 25, 13));
        plataforma::fijarColorFondo(b, ColoresFondo[i].color);
        // The colour itself, flat, rather than the style's shaded face.
        b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                             .arg(aQColor(ColoresFondo[i].color).name()));
        b->fijarAyuda(QString::fromUtf8(ColoresFondo[i].ayuda));
        b->Click = [this, i] { B_F_color_Click(i); };
    }

    // The option panels first, so that their toggle buttons, made after them, stay in front and clickable.
    crearConDiseño(Frame6, w, px(35, 312, 73, 54))->setVisible(false);
    muestra(P_color_Mi, Frame6.get(), 17, 28)->DblClick = [this] { P_color_Mi_DblClick(); };
    opcionesAncho(O_Iancho, Frame6.get(), 40, 56);
    crearConDiseño(Frame5, w, px(92, 312, 73, 54))->setVisible(false);
    muestra(P_color_Me, Frame5.get(), 17, 28)->DblClick = [this] { P_color_Me_DblClick(); };
    opcionesAncho(O_ancho, Frame5.get(), 40, 56);
    crearConDiseño(Frame7, w, px(210, 312, 55, 54))->setVisible(false);
    muestra(P_Color_B, Frame7.get(), 2, 28)->DblClick = [this] { P_Color_B_DblClick(); };
    P_Color_B->setToolTip(QStringLiteral("COLOR BORDES"));
    opcionesAncho(O_ancho_B, Frame7.get(), 25, 41);
    for (int i = 0; i < 4; ++i) {
        O_Iancho[i]->Click = [this, i] { O_Iancho_Click(i); };
        O_ancho[i]->Click = [this, i] { O_ancho_Click(i); };
        O_ancho_B[i]->Click = [this, i] { O_ancho_B_Click(i); };
    }

    crearConDiseño(C_Marco_I, w, px(50, 312, 27, 27, {}, QStringLiteral("MARCO INTERIOR")),
                   recursos::icono_marco_interior())
        ->Click = [this] { C_Marco_I_Click(); };
    crearConDiseño(C_Marco_E, w, px(106, 312, 27, 27, {}, QStringLiteral("MARCO EXTERIOR")),
                   recursos::icono_marco_exterior())
        ->Click = [this] { C_Marco_E_Click(); };
    crearConDiseño(Command3, w, px(162, 312, 41, 41, {}, QStringLiteral("CREAR BORDE DE SELLO")),
                   recursos::icono_borde_perforado())
        ->Click = [this] { Command3_Click(); };
    crearConDiseño(C_borde_B, w, px(208, 312, 27, 27, {}, QStringLiteral("CREA BORDES A COLOR")),
                   recursos::icono_borde_color())
        ->Click = [this] { C_borde_B_Click(); };

    // The lower panel.
    Marco* const f1 = crearConDiseño(Frame1, w, px(8, 356, 489, 77));

    crearConDiseño(Frame2, f1, px(7, 41, 169, 34))->setVisible(false);
    const int izquierdas[10] = {0, 17, 34, 51, 68, 85, 102, 119, 135, 152};
    for (int i = 0; i < 10; ++i)
        crearConDiseño(O_estilo, i, Frame2.get(), px(izquierdas[i], 8, 17, 17, {}, QStringLiteral("ESTILO")))->Click =
            [this, i] { O_estilo_Click(i); };
    O_estilo[0]->setChecked(true);

    // Made after Frame2, which it overlaps while personalisation is off.
    crearConDiseño(Command4, f1,
                   px(8, 16, 169, Alto_personalizar, QStringLiteral("PERSONALIZAR ARCO"),
                      QStringLiteral("PERSONALIZA EL ARCO"), fuentes::Negrita))
        ->Click = [this] { Command4_Click(); };
    crearConDiseño(C_color, f1,
                   px(184, 16, 65, 25, QStringLiteral("COLOR"), QStringLiteral("CAMBIAR COLOR"), fuentes::Negrita))
        ->Click = [this] { C_color_Click(); };
    crearConDiseño(Command2, f1,
                   px(184, 48, 65, 25, QStringLiteral("APLICAR"), QStringLiteral("REALIZAR CAMBIOS"), fuentes::Negrita))
        ->Click = [this] { Command2_Click(); };

    crearConDiseño(CBrillo, f1, px(253, 16, 70, 17, QStringLiteral("BRILLO"), {}, fuentes::Negrita));
    CBrillo->fijarValue(vbChecked);
    CBrillo->Click = [this] { CBrillo_Click(); };
    // 70 wide, as BRILLO above them: they end where the text boxes begin, clear of the lower one beside them.
    crearConDiseño(Option_Fuerte, f1,
                   px(253, 36, 70, 17, QStringLiteral("FUERTE"), QStringLiteral("TONALIDAD FUERTE"), fuentes::Negrita));
    Option_Fuerte->setChecked(true);
    Option_Fuerte->Click = [this] { Option_Fuerte_Click(); };
    crearConDiseño(Option_Debil, f1,
                   px(253, 56, 70, 17, QStringLiteral("DEBIL"), QStringLiteral("TONALIDAD DEBIL"), fuentes::Negrita))
        ->Click = [this] { Option_Debil_Click(); };

    crearConDiseño(Text1, f1,
                   px(323, 16, 129, 19, QStringLiteral("NOMBRE o CORREO"), QStringLiteral("EDITAR TEXTO SUPERIOR")))
        ->Change = [this] { Text1_Change(); };
    crearConDiseño(Text2, f1,
                   px(323, 48, 129, 19, QStringLiteral("CIUDAD o FECHA"), QStringLiteral("EDITAR TEXTO INFERIOR")))
        ->Change = [this] { Text2_Change(); };

    crearConDiseño(C_Sube, f1, px(456, 16, 25, 25, {}, QStringLiteral("SUBIR LOS TEXTOS")),
                   recursos::icono_subir_textos())
        ->Click = [this] { C_Sube_Click(); };
    crearConDiseño(C_baja, f1, px(456, 42, 25, 25, {}, QStringLiteral("BAJAR LOS TEXTOS")),
                   recursos::icono_bajar_textos())
        ->Click = [this] { C_baja_Click(); };

    Marco* const f3 = crearConDiseño(Frame3, f1, px(8, 72, 473, 65));
    f3->setVisible(false);
    crearConDiseño(Command6, f3, px(0, 8, 25, 25, {}, QStringLiteral("CENTRA TEXTO SUPERIOR")),
                   recursos::icono_girar_izquierda())
        ->Click = [this] { Command6_Click(); };
    crearConDiseño(C_Menos, f3, px(32, 8, 25, 25, {}, QStringLiteral("REDUCIR EL ARCO SUPERIOR")),
                   recursos::icono_arco_menos())
        ->Click = [this] { C_Menos_Click(); };
    crearConDiseño(
        Text_A, f3,
        px(64, 8, 41, 25, QStringLiteral("170"), QStringLiteral("EDITAR ANGULO SUPERIOR"), fuentes::GrandeNegrita));
    Text_A->fijarMaxLength(3);
    Text_A->Change = [this] { Text_A_Change(); };
    crearConDiseño(C_Mas, f3, px(112, 8, 25, 25, {}, QStringLiteral("AUMENTAR EL ARCO SUPERIOR")),
                   recursos::icono_arco_mas())
        ->Click = [this] { C_Mas_Click(); };
    crearConDiseño(Command5, f3, px(144, 8, 25, 25, {}, QStringLiteral("CENTRA TEXTO SUPERIOR")),
                   recursos::icono_girar_derecha())
        ->Click = [this] { Command5_Click(); };
    crearConDiseño(Text3, f3,
                   px(176, 8, 297, 23, QStringLiteral("Texto arco superior"), QStringLiteral("TEXTO ARCO SUPERIOR"),
                      fuentes::GrandeNegrita))
        ->Change = [this] { Text3_Change(); };

    crearConDiseño(Command8, f3, px(0, 40, 25, 25, {}, QStringLiteral("CENTRA TEXTO INFERIOR")),
                   recursos::icono_girar_izquierda())
        ->Click = [this] { Command8_Click(); };
    crearConDiseño(C_Menos_2, f3, px(32, 40, 25, 25, {}, QStringLiteral("REDUCIR EL ARCO INFERIOR")),
                   recursos::icono_arco_menos())
        ->Click = [this] { C_Menos_2_Click(); };
    crearConDiseño(
        Text_A_2, f3,
        px(64, 40, 41, 25, QStringLiteral("170"), QStringLiteral("EDITAR ANGULO INFERIOR"), fuentes::GrandeNegrita))
        ->Change = [this] { Text_A_2_Change(); };
    crearConDiseño(C_Mas_2, f3, px(112, 40, 25, 25, {}, QStringLiteral("AUMENTAR EL ARCO INFERIOR")),
                   recursos::icono_arco_mas())
        ->Click = [this] { C_Mas_2_Click(); };
    crearConDiseño(Command7, f3, px(144, 40, 25, 25, {}, QStringLiteral("CENTRA TEXTO INFERIOR")),
                   recursos::icono_girar_derecha())
        ->Click = [this] { Command7_Click(); };
    crearConDiseño(Text4, f3,
                   px(176, 40, 297, 23, QStringLiteral("Texto arco inferior"), QStringLiteral("TEXTO ARCO INFERIOR"),
                      fuentes::GrandeNegrita))
        ->Change = [this] { Text4_Change(); };

    // The composite takes the mouse to move the postmark.
    Picture1->MouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->MouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
}

// ---- the common ending ---------------------------------------------------------------------------------------

void Form1::Cola_diseño() {
    const Module1_t& m = Module1();
    // A redraw still pending (a text typed but not applied) would wipe the code and the frames right after they
    // are drawn (the outer frame redraws first), so it is done before them.
    if (m.Mision_detective || m.Mision_destructor || m.Mision_submarino || Marco_interior || Marco_exterior)
        Refrescar();
    Codigo_de_la_cola();
    Marcos_de_la_cola();
}

void Form1::Codigo_de_la_cola() {
    const Module1_t& m = Module1();
    if (m.Mision_detective) Ver_palabra_escondida();
    if (m.Mision_destructor) Ver_palabra_escondida();
    if (m.Mision_submarino) Ver_palabra_escondida();
}

void Form1::Marcos_de_la_cola() {
    if (Marco_interior) Ver_Marco_interior();
    if (Marco_exterior) Ver_Marco_exterior();
}

namespace {
// A redraw by flag followed by the common ending.
void porBandera(Form1& f) {
    f.Redibujar = true;
    f.Refrescar();
    f.Cola_diseño();
}
}  // namespace

// ---- colours ---------------------------------------------------------------------------------------------------

Color Form1::Elige_color() {
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = QStringLiteral("COLOR");
    // Always from black, whatever the current colour.
    CommonDialog1.Color = RGB(0, 0, 0);
    CommonDialog1.Flags = cdl::cdlCCRGBInit;
    CommonDialog1.ShowColor();
    return CommonDialog1.Color;
}

namespace {
// The colour handlers end silently on a cancel and on any other error, the redraw's included.
template <class F>
void sinErrores(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}
}  // namespace

void Form1::C_color_Click() {
    sinErrores([this] {
        Module1().Color_tinta = Elige_color();
        porBandera(*this);
    });
}

// A swatch's double click: the chosen colour goes to the designer value and to the swatch.
void Form1::Cambia_muestra(Color& destino, Control<CuadroImagen>& muestra) {
    sinErrores([&] {
        const Color c = Elige_color();
        destino = c;
        muestra->lienzo().setBackColor(c);
        porBandera(*this);
    });
}

void Form1::P_Color_B_DblClick() { Cambia_muestra(Color_borde, P_Color_B); }
void Form1::P_color_Me_DblClick() { Cambia_muestra(Color_marco_exterior, P_color_Me); }
void Form1::P_color_Mi_DblClick() { Cambia_muestra(Color_marco_interior, P_color_Mi); }

void Form1::B_F_color_Click(int Index) {
    const Color c = ColoresFondo[Index].color;
    Dibujo.Picture1.setBackColor(c);
    Module1().Color_fondo = c;
    F_Coleccion& cuños = Ventanas::F_Coleccion();
    cuños.ocultar();
    cuños.Picture1->lienzo().setBackColor(Module1().Color_fondo);
    F_Cromos& cromos = Ventanas::F_Cromos();
    cromos.ocultar();
    cromos.Picture1->lienzo().setBackColor(Module1().Color_fondo);
    Calcula_relacion();
    Carga_cuño();
    Cola_diseño();
}

// ---- border, perforation, frames --------------------------------------------------------------------------------

void Form1::C_borde_B_Click() {
    Refrescar();
    Borde_color = !Borde_color;
    if (Borde_color) {
        Frame7->setVisible(true);
        P_Color_B->lienzo().setBackColor(Color_borde);
    } else {
        Frame7->setVisible(false);
    }
    Carga_cuño();
    Cola_diseño();
}

void Form1::Command3_Click() {
    Refrescar();
    Borde_perforado = !Borde_perforado;
    Carga_cuño();
    Cola_diseño();
}

void Form1::C_Marco_E_Click() {
    Marco_exterior = !Marco_exterior;
    Redibujar = true;
    Refrescar();
    // Always: it also hides the panel when the frame goes off.
    Ver_Marco_exterior();
    if (Marco_interior) Ver_Marco_interior();
    Codigo_de_la_cola();
}

void Form1::C_Marco_I_Click() {
    Marco_interior = !Marco_interior;
    Redibujar = true;
    Refrescar();
    Ver_Marco_interior();
    if (Marco_exterior) Ver_Marco_exterior();
    Codigo_de_la_cola();
}

// ---- spans, heights and turns -----------------------------------------------------------------------------------

namespace {
// A span button: the arc one degree wider (to 360 at the most) or narrower (to 0 at the least), shown in its box.
void pasoArco(Form1& f, int16_t& angulo, bool mas, CuadroTexto& caja) {
    angulo = mas ? std::min<int16_t>(360, static_cast<int16_t>(angulo + 1))
                 : std::max<int16_t>(0, static_cast<int16_t>(angulo - 1));
    caja.setText(CStr(angulo));
    porBandera(f);
}

// A height or turn button. 16-bit values, as the designer keeps them: an overflow raises error 6 (overflow) and
// ends the handler.
void paso(Form1& f, int16_t& valor, double cuanto) {
    valor = CInt(valor + cuanto);
    porBandera(f);
}
}  // namespace

void Form1::C_Mas_Click() { pasoArco(*this, Angulo_superior, true, *Text_A); }
void Form1::C_Menos_Click() { pasoArco(*this, Angulo_superior, false, *Text_A); }
void Form1::C_Mas_2_Click() { pasoArco(*this, Angulo_inferior, true, *Text_A_2); }
void Form1::C_Menos_2_Click() { pasoArco(*this, Angulo_inferior, false, *Text_A_2); }

void Form1::C_Sube_Click() { paso(*this, Altura_textos, -1.0); }
void Form1::C_baja_Click() { paso(*this, Altura_textos, 1.0); }
void Form1::Command5_Click() { paso(*this, Giro_superior, 5.0); }
void Form1::Command6_Click() { paso(*this, Giro_superior, -5.0); }
void Form1::Command7_Click() { paso(*this, Giro_inferior, 5.0); }
void Form1::Command8_Click() { paso(*this, Giro_inferior, -5.0); }

// ---- styles and widths -------------------------------------------------------------------------------------------

void Form1::O_estilo_Click(int Index) {
    Estilo_cuño = static_cast<uint8_t>(Index);
    porBandera(*this);
}

void Form1::O_ancho_Click(int Index) {
    Ancho_marco_exterior = static_cast<int16_t>(2 * Index + 3);
    porBandera(*this);
}

void Form1::O_Iancho_Click(int Index) {
    Ancho_marco_interior = static_cast<int16_t>(2 * Index + 4);
    porBandera(*this);
}

void Form1::O_ancho_B_Click(int Index) {
    Ancho_borde = static_cast<int16_t>(2 * Index + 4);
    porBandera(*this);
}

// ---- tone, brightness, apply ---------------------------------------------------------------------------------------

// The tone and the brightness are read from their controls at the redraw.
void Form1::Option_Debil_Click() {
    Carga_cuño();
    Cola_diseño();
}

void Form1::Option_Fuerte_Click() {
    Carga_cuño();
    Cola_diseño();
}

void Form1::CBrillo_Click() {
    Carga_cuño();
    Cola_diseño();
}

void Form1::Command2_Click() {
    Refrescar();
    Cola_diseño();
}

// ---- PERSONALIZAR ARCO ---------------------------------------------------------------------------------------------

void Form1::Command4_Click() {
    Module1_t& m = Module1();
    auto apagar = [this](int altoCliente) {
        Command4->setText(QStringLiteral("PERSONALIZAR ARCO"));
        Command4->resize(Command4->width(), Alto_personalizar);
        Frame2->setVisible(false);
        Frame3->setVisible(false);
        fijarTamañoCliente(anchoCliente(), altoCliente);
        Frame1->resize(Frame1->width(), 81);
        Estilo_cuño = 0;
        // Runs its click (a redraw with the common ending) when it was not selected already.
        O_estilo[0]->fijarValue(true);
    };
    if (m.Cuño_no_poseido) {
        // A die that is not owned takes no personalisation, whatever the switch showed.
        m.Arco_personalizado = false;
        apagar(Alto_cliente_cerrado_forzado);
    } else {
        m.Arco_personalizado = !m.Arco_personalizado;
        if (m.Arco_personalizado) {
            Command4->setText(QStringLiteral("NO PERSONALIZAR ARCO"));
            // Room for the style row below it.
            Command4->resize(Command4->width(), Alto_personalizar_abierto);
            Frame2->setVisible(true);
            Frame3->setVisible(true);
            fijarTamañoCliente(anchoCliente(), Alto_cliente_abierto);
            Frame1->resize(Frame1->width(), 145);
        } else {
            apagar(Alto_cliente_cerrado);
        }
    }
    porBandera(*this);
}

// ---- text boxes: the typed text shows at the next redraw -----------------------------------------------------------

void Form1::Text1_Change() { Redibujar = true; }
void Form1::Text2_Change() { Redibujar = true; }
void Form1::Text_A_Change() { Redibujar = true; }
void Form1::Text_A_2_Change() { Redibujar = true; }

void Form1::Text3_Change() {
    Texto_superior = Text3->text();
    Redibujar = true;
}

void Form1::Text4_Change() {
    Texto_inferior = Text4->text();
    Redibujar = true;
}

// ---- the postmark on the composite ---------------------------------------------------------------------------------

void Form1::Picture1_MouseDown(int Button, int, double, double) {
    if (Button == vbLeftButton) {
        Cuño_fijo = true;
        Refrescar();
    } else if (Button == vbRightButton) {
        Cuño_fijo = false;
        Refrescar();
    }
}

void Form1::Picture1_MouseMove(int, int, double X, double Y) {
    // The 121 x 121 postmark stays inside the 290 x 290 composite.
    auto dentro = [](double v) { return CInt(std::clamp(v - 60, 0.0, 169.0)); };
    const int16_t x = dentro(X);
    const int16_t y = dentro(Y);
    if (!Cuño_fijo) {
        // The postmark follows the mouse one movement behind: it is drawn where the last movement left it.
        Cuño_movido = true;
        Dibujo.Solapar(false);
        X_cuño = x;
        Y_cuño = y;
        Picture1->Refresh();
    } else if (Cuño_movido) {
        // The first movement after the left click puts it down where it was last drawn, brightness and all.
        Cuño_movido = false;
        Solapar();
        Picture1->Refresh();
    }
    Cola_diseño();
}
