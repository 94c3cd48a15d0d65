// Designer controls of Form1: background colours, ink, tone and brightness, centre and arc texts with their spans
// and turns, ring styles, the arc switch, coloured border, perforation, the two frames, and the postmark dragged
// over the composite. Each handler changes the designer state, redraws (by flag through Refrescar, or directly
// through Carga_cuño) and ends with the common ending that puts the mission code and the frames back.
#include "app/form1.h"

#include "app/module1.h"
#include "app/ventanas.h"
#include "collections/f_coleccion.h"
#include "collections/f_cromos.h"
#include "platform/diseno.h"
#include "platform/error.h"
#include "platform/fuentes.h"
#include "platform/numeros.h"
#include "resources/iconos_diseno.h"

#include <algorithm>
#include <exception>

using namespace plataforma;

namespace {

// Design positions are in twips; the platform's rule turns them into pixels.
int px(int twips) { return pixelesDeTwips(twips); }

struct ColorFondo {
    Color color;
    const char* ayuda;
};
const ColorFondo ColoresFondo[16] = {
    {RGB(0x00, 0x00, 0x00), "NEGRO"},        {RGB(0x80, 0x00, 0x00), "ROJO OSCURO"},
    {RGB(0x00, 0x80, 0x00), "VERDE OSCURO"}, {RGB(0x80, 0x80, 0x00), "OLIVA"},
    {RGB(0x00, 0x00, 0x80), "AZUL MARINO"},  {RGB(0x80, 0x00, 0x80), "PURPURA"},
    {RGB(0x00, 0x80, 0x80), "VERDE AZULADO"}, {RGB(0x80, 0x80, 0x80), "GRIS"},
    {RGB(0xC0, 0xC0, 0xC0), "PLATA"},        {RGB(0xFF, 0x00, 0x00), "ROJO"},
    {RGB(0x00, 0xFF, 0x00), "VERDE"},        {RGB(0xFF, 0xFF, 0x00), "AMARILLO"},
    {RGB(0x00, 0x00, 0xFF), "AZUL"},         {RGB(0xFF, 0x00, 0xFF), "FUCSIA"},
    {RGB(0x00, 0xFF, 0xFF), "AGUA MARINA"},  {RGB(0xFF, 0xFF, 0xFF), "BLANCO"},
};

// The outer height of the window that PERSONALIZAR ARCO sets, in twips, and the client height it stands for:
// the title bar, menu bar and borders took 750 twips of the designed 7350 around the 6600-twip client area.
constexpr int Alto_ventana_cerrado_forzado = 7350;
constexpr int Alto_ventana_cerrado = 7380;
constexpr int Alto_ventana_abierto = 8350;
constexpr int Marco_ventana_twips = 750;
int altoClienteDe(int altoVentanaTwips) { return px(altoVentanaTwips - Marco_ventana_twips); }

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

// A picture button: its icon and its tooltip (which is also its accessible name).
BotonComando* botonIcono(Control<BotonComando>& b, QWidget* padre, int x, int y, int ancho, int alto,
                         const QImage& icono, const QString& ayuda) {
    BotonComando* p = b.crear(padre, px(x), px(y), px(ancho), px(alto));
    p->fijarImagen(icono);
    p->fijarAyuda(ayuda);
    return p;
}

// A colour swatch: a small picture box whose background is the colour.
CuadroImagen* muestra(Control<CuadroImagen>& m, QWidget* padre, int x, int y) {
    CuadroImagen* p = m.crear(px(255), px(255), padre, Negro);
    p->move(px(x), px(y));
    return p;
}

// The four width options of a panel, the first one selected.
void opcionesAncho(Controles<BotonOpcion>& o, QWidget* padre, int x0, int x1) {
    const int xs[4] = {x0, x1, x0, x1};
    const int ys[4] = {0, 0, 405, 405};
    for (int i = 0; i < 4; ++i) o.crear(i, padre, px(xs[i]), px(ys[i]), px(255), px(255));
    o[0]->setChecked(true);
}

QFont fuenteNegrita(double puntos) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixelesDePuntos(puntos));
    f.setBold(true);
    return f;
}

}  // namespace

void Form1::construir_controles() {
    if (!controlesDiseño_) controlesDiseño_ = std::make_unique<ControlesDiseño>(*this);
    Dibujo.usarControles(controlesDiseño_.get());
    QWidget* const w = cliente();
    const QFont negrita = fuenteNegrita(8.25);
    const QFont negritaGrande = fuenteNegrita(9.75);

    // Background colours, down the left edge.
    for (int i = 0; i < 16; ++i) {
        BotonComando* b = B_F_color.crear(i, w, px(120), px(240 + 280 * i), px(375), px(195));
        plataforma::fijarColorFondo(b, ColoresFondo[i].color);
        // The colour itself, flat, rather than the style's shaded face.
        b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                             .arg(aQColor(ColoresFondo[i].color).name()));
        b->fijarAyuda(QString::fromUtf8(ColoresFondo[i].ayuda));
        b->Click = [this, i] { B_F_color_Click(i); };
    }

    // The option panels first, so that their toggle buttons, made after them, stay in front and clickable.
    Frame6.crear(w, px(525), px(4680), px(1095), px(810))->setVisible(false);
    muestra(P_color_Mi, Frame6.get(), 250, 420)->DblClick = [this] { ejecutarManejador([this] { P_color_Mi_DblClick(); }); };
    opcionesAncho(O_Iancho, Frame6.get(), 600, 840);
    Frame5.crear(w, px(1380), px(4680), px(1095), px(810))->setVisible(false);
    muestra(P_color_Me, Frame5.get(), 255, 420)->DblClick = [this] { ejecutarManejador([this] { P_color_Me_DblClick(); }); };
    opcionesAncho(O_ancho, Frame5.get(), 600, 840);
    Frame7.crear(w, px(3150), px(4680), px(825), px(810))->setVisible(false);
    muestra(P_Color_B, Frame7.get(), 25, 420)->DblClick = [this] { ejecutarManejador([this] { P_Color_B_DblClick(); }); };
    P_Color_B->setToolTip(QStringLiteral("COLOR BORDES"));
    opcionesAncho(O_ancho_B, Frame7.get(), 375, 615);
    for (int i = 0; i < 4; ++i) {
        O_Iancho[i]->Click = [this, i] { O_Iancho_Click(i); };
        O_ancho[i]->Click = [this, i] { O_ancho_Click(i); };
        O_ancho_B[i]->Click = [this, i] { O_ancho_B_Click(i); };
    }

    botonIcono(C_Marco_I, w, 750, 4680, 405, 405, recursos::icono_marco_interior(), QStringLiteral("MARCO INTERIOR"))
        ->Click = [this] { C_Marco_I_Click(); };
    botonIcono(C_Marco_E, w, 1590, 4680, 405, 405, recursos::icono_marco_exterior(), QStringLiteral("MARCO EXTERIOR"))
        ->Click = [this] { C_Marco_E_Click(); };
    botonIcono(Command3, w, 2430, 4680, 615, 615, recursos::icono_borde_perforado(),
               QStringLiteral("CREAR BORDE DE SELLO"))
        ->Click = [this] { Command3_Click(); };
    botonIcono(C_borde_B, w, 3120, 4680, 405, 405, recursos::icono_borde_color(), QStringLiteral("CREA BORDES A COLOR"))
        ->Click = [this] { C_borde_B_Click(); };

    // The lower panel.
    Frame1.crear(w, px(120), px(5340), px(7335), px(1155));
    Marco* const f1 = Frame1.get();

    Frame2.crear(f1, px(105), px(615), px(2535), px(510))->setVisible(false);
    const int izquierdas[10] = {0, 254, 508, 762, 1016, 1270, 1524, 1778, 2032, 2280};
    for (int i = 0; i < 10; ++i) {
        BotonOpcion* o = O_estilo.crear(i, Frame2.get(), px(izquierdas[i]), px(120), px(255), px(255));
        o->setToolTip(QStringLiteral("ESTILO"));
        o->Click = [this, i] { O_estilo_Click(i); };
    }
    O_estilo[0]->setChecked(true);

    // Made after Frame2, which it overlaps while personalisation is off.
    Command4.crear(f1, px(120), px(240), px(2535), px(855), QStringLiteral("PERSONALIZAR ARCO"));
    Command4->fijarAyuda(QStringLiteral("PERSONALIZA EL ARCO"));
    Command4->Click = [this] { Command4_Click(); };

    C_color.crear(f1, px(2760), px(240), px(975), px(375), QStringLiteral("COLOR"));
    C_color->fijarAyuda(QStringLiteral("CAMBIAR COLOR"));
    C_color->Click = [this] { C_color_Click(); };
    Command2.crear(f1, px(2760), px(720), px(975), px(375), QStringLiteral("APLICAR"));
    Command2->fijarAyuda(QStringLiteral("REALIZAR CAMBIOS"));
    Command2->Click = [this] { Command2_Click(); };

    CBrillo.crear(f1, px(3795), px(240), px(1050), px(255), QStringLiteral("BRILLO"));
    CBrillo->fijarValue(vbChecked);
    CBrillo->Click = [this] { CBrillo_Click(); };
    // As wide as BRILLO above them (1050 twips): the design's 1095 reached 3 pixels into the lower text box.
    Option_Fuerte.crear(f1, px(3795), px(540), px(1050), px(255), QStringLiteral("FUERTE"));
    Option_Fuerte->setToolTip(QStringLiteral("TONALIDAD FUERTE"));
    Option_Fuerte->setChecked(true);
    Option_Fuerte->Click = [this] { Option_Fuerte_Click(); };
    Option_Debil.crear(f1, px(3795), px(840), px(1050), px(255), QStringLiteral("DEBIL"));
    Option_Debil->setToolTip(QStringLiteral("TONALIDAD DEBIL"));
    Option_Debil->Click = [this] { Option_Debil_Click(); };
    for (QWidget* c : {static_cast<QWidget*>(Command4.get()), static_cast<QWidget*>(C_color.get()),
                       static_cast<QWidget*>(Command2.get()), static_cast<QWidget*>(CBrillo.get()),
                       static_cast<QWidget*>(Option_Fuerte.get()), static_cast<QWidget*>(Option_Debil.get())})
        c->setFont(negrita);

    Text1.crear(f1, px(4845), px(240), px(1935), px(285), QStringLiteral("NOMBRE o CORREO"));
    Text1->setToolTip(QStringLiteral("EDITAR TEXTO SUPERIOR"));
    Text1->Change = [this] { Text1_Change(); };
    Text2.crear(f1, px(4845), px(720), px(1935), px(285), QStringLiteral("CIUDAD o FECHA"));
    Text2->setToolTip(QStringLiteral("EDITAR TEXTO INFERIOR"));
    Text2->Change = [this] { Text2_Change(); };

    botonIcono(C_Sube, f1, 6840, 240, 375, 375, recursos::icono_subir_textos(), QStringLiteral("SUBIR LOS TEXTOS"))
        ->Click = [this] { C_Sube_Click(); };
    botonIcono(C_baja, f1, 6840, 630, 375, 375, recursos::icono_bajar_textos(), QStringLiteral("BAJAR LOS TEXTOS"))
        ->Click = [this] { C_baja_Click(); };

    Frame3.crear(f1, px(120), px(1080), px(7095), px(975))->setVisible(false);
    Marco* const f3 = Frame3.get();
    botonIcono(Command6, f3, 0, 120, 375, 375, recursos::icono_girar_izquierda(), QStringLiteral("CENTRA TEXTO SUPERIOR"))
        ->Click = [this] { Command6_Click(); };
    botonIcono(C_Menos, f3, 480, 120, 375, 375, recursos::icono_arco_menos(), QStringLiteral("REDUCIR EL ARCO SUPERIOR"))
        ->Click = [this] { C_Menos_Click(); };
    Text_A.crear(f3, px(960), px(120), px(615), px(375), QStringLiteral("170"));
    Text_A->setToolTip(QStringLiteral("EDITAR ANGULO SUPERIOR"));
    Text_A->fijarMaxLength(3);
    Text_A->Change = [this] { Text_A_Change(); };
    botonIcono(C_Mas, f3, 1680, 120, 375, 375, recursos::icono_arco_mas(), QStringLiteral("AUMENTAR EL ARCO SUPERIOR"))
        ->Click = [this] { C_Mas_Click(); };
    botonIcono(Command5, f3, 2160, 120, 375, 375, recursos::icono_girar_derecha(), QStringLiteral("CENTRA TEXTO SUPERIOR"))
        ->Click = [this] { Command5_Click(); };
    Text3.crear(f3, px(2640), px(120), px(4455), px(345), QStringLiteral("Texto arco superior"));
    Text3->setToolTip(QStringLiteral("TEXTO ARCO SUPERIOR"));
    Text3->Change = [this] { Text3_Change(); };

    botonIcono(Command8, f3, 0, 600, 375, 375, recursos::icono_girar_izquierda(), QStringLiteral("CENTRA TEXTO INFERIOR"))
        ->Click = [this] { Command8_Click(); };
    botonIcono(C_Menos_2, f3, 480, 600, 375, 375, recursos::icono_arco_menos(), QStringLiteral("REDUCIR EL ARCO INFERIOR"))
        ->Click = [this] { C_Menos_2_Click(); };
    Text_A_2.crear(f3, px(960), px(600), px(615), px(375), QStringLiteral("170"));
    Text_A_2->setToolTip(QStringLiteral("EDITAR ANGULO INFERIOR"));
    Text_A_2->Change = [this] { Text_A_2_Change(); };
    botonIcono(C_Mas_2, f3, 1680, 600, 375, 375, recursos::icono_arco_mas(), QStringLiteral("AUMENTAR EL ARCO INFERIOR"))
        ->Click = [this] { C_Mas_2_Click(); };
    botonIcono(Command7, f3, 2160, 600, 375, 375, recursos::icono_girar_derecha(), QStringLiteral("CENTRA TEXTO INFERIOR"))
        ->Click = [this] { Command7_Click(); };
    Text4.crear(f3, px(2640), px(600), px(4455), px(345), QStringLiteral("Texto arco inferior"));
    Text4->setToolTip(QStringLiteral("TEXTO ARCO INFERIOR"));
    Text4->Change = [this] { Text4_Change(); };
    for (CuadroTexto* t : {Text_A.get(), Text_A_2.get(), Text3.get(), Text4.get()}) t->setFont(negritaGrande);

    // The composite takes the mouse to move the postmark.
    Picture1->MouseDown = [this](int b, int s, double x, double y) {
        ejecutarManejador([&] { Picture1_MouseDown(b, s, x, y); });
    };
    Picture1->MouseMove = [this](int b, int s, double x, double y) {
        ejecutarManejador([&] { Picture1_MouseMove(b, s, x, y); });
    };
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

void Form1::C_Mas_Click() {
    Angulo_superior = std::min<int16_t>(360, static_cast<int16_t>(Angulo_superior + 1));
    Text_A->setText(CStr(Angulo_superior));
    porBandera(*this);
}

void Form1::C_Menos_Click() {
    Angulo_superior = std::max<int16_t>(0, static_cast<int16_t>(Angulo_superior - 1));
    Text_A->setText(CStr(Angulo_superior));
    porBandera(*this);
}

void Form1::C_Mas_2_Click() {
    Angulo_inferior = std::min<int16_t>(360, static_cast<int16_t>(Angulo_inferior + 1));
    Text_A_2->setText(CStr(Angulo_inferior));
    porBandera(*this);
}

void Form1::C_Menos_2_Click() {
    Angulo_inferior = std::max<int16_t>(0, static_cast<int16_t>(Angulo_inferior - 1));
    Text_A_2->setText(CStr(Angulo_inferior));
    porBandera(*this);
}

// 16-bit values, as the designer keeps them: an overflow raises error 6 (overflow) and ends the handler.
void Form1::C_Sube_Click() {
    Altura_textos = CInt(Altura_textos - 1.0);
    porBandera(*this);
}

void Form1::C_baja_Click() {
    Altura_textos = CInt(Altura_textos + 1.0);
    porBandera(*this);
}

void Form1::Command5_Click() {
    Giro_superior = CInt(Giro_superior + 5.0);
    porBandera(*this);
}

void Form1::Command6_Click() {
    Giro_superior = CInt(Giro_superior - 5.0);
    porBandera(*this);
}

void Form1::Command7_Click() {
    Giro_inferior = CInt(Giro_inferior + 5.0);
    porBandera(*this);
}

void Form1::Command8_Click() {
    Giro_inferior = CInt(Giro_inferior - 5.0);
    porBandera(*this);
}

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
    auto apagar = [this](int altoVentana) {
        Command4->setText(QStringLiteral("PERSONALIZAR ARCO"));
        Command4->resize(Command4->width(), px(855));
        Frame2->setVisible(false);
        Frame3->setVisible(false);
        fijarTamañoCliente(anchoCliente(), altoClienteDe(altoVentana));
        Frame1->resize(Frame1->width(), 81);
        Estilo_cuño = 0;
        // Runs its click (a redraw with the common ending) when it was not selected already.
        O_estilo[0]->fijarValue(true);
    };
    if (m.Cuño_no_poseido) {
        // A die that is not owned takes no personalisation, whatever the switch showed.
        m.Arco_personalizado = false;
        apagar(Alto_ventana_cerrado_forzado);
    } else {
        m.Arco_personalizado = !m.Arco_personalizado;
        if (m.Arco_personalizado) {
            Command4->setText(QStringLiteral("NO PERSONALIZAR ARCO"));
            // Room for the style row below it.
            Command4->resize(Command4->width(), px(375));
            Frame2->setVisible(true);
            Frame3->setVisible(true);
            fijarTamañoCliente(anchoCliente(), altoClienteDe(Alto_ventana_abierto));
            Frame1->resize(Frame1->width(), 145);
        } else {
            apagar(Alto_ventana_cerrado);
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
    auto dentro = [](double v) { return static_cast<int16_t>(std::clamp(redondeoPar(v - 60), 0.0, 169.0)); };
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
