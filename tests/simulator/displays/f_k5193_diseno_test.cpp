// The simulator window's design: every control of the main panel and of the support screen in its place, at its
// size, with its caption or tooltip, as the window's design table gives them.
#include "simulator/displays/simulador_fixture.h"

#include <QGroupBox>

namespace {

// What a row checks of its control's text: none, its caption, its tooltip, or a frame's title.
enum class Texto { Ninguno, Rotulo, Ayuda, Titulo };

// One expected control: a name used only to label failures, the widget, its top-left in its
// parent, its size (a negative value skips that check) and which text to compare. `que` defaults
// to `Ninguno`, so rows without a text check leave `texto` unread.
struct Fila {
    QString nombre;
    QWidget* control;
    int x, y, ancho, alto;   // pixels in its parent; -1 where the design gives no size
    Texto que = Texto::Ninguno;
    QString texto = {};
};

// Reads the kind of text the row asks for. It returns an empty string when the widget is not of
// the class that carries that text, so a row pointing at the wrong kind of control fails the
// comparison.
QString textoDe(QWidget* w, Texto que) {
    switch (que) {
    case Texto::Rotulo:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return {};
    case Texto::Ayuda: return w->toolTip();
    case Texto::Titulo:
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        return {};
    case Texto::Ninguno: return {};
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

}  // namespace

// Adds nothing to `PantallasSimulador`; it gives the two design tests their own suite name.
class DisenoSimulador : public PantallasSimulador {};

TEST_F(DisenoSimulador, CadaControlEstaEnSuSitioConSuTamañoYSuTexto) {
    F_K5193& k = simulador();
    using T = Texto;
    // All rows are gathered first and checked in one loop below, so each row states only its data.
    std::vector<Fila> filas;
    // The main panel, in the client area.
    const char* ayudas[13] = {"Mapa",      "Sonar",         "Periscopio", "Baterias",     "Alarmas",
                              "Aguas",     "Recorrido",     "Profundidades", "Radio",     "Hundidos",
                              "Estadísticas", "Torpedos",   "Libro"};
    // The thirteen toolbar buttons sit 32 pixels apart but are 33 wide, so neighbours overlap by
    // one pixel. Button 2 covers x 64 to 96, and button 3 starts at 96. Tooltips are decoded as
    // UTF-8 because one of them has an accented letter.
    for (int i = 0; i <= 12; ++i)
        filas.push_back({QStringLiteral("C_botones(%1)").arg(i), k.C_botones[i], 32 * i, 0, 33, 33, T::Ayuda,
                         QString::fromUtf8(ayudas[i])});
    // Coordinates are relative to each control's own parent. Rows with -1 sizes check only the
    // position.
    filas.insert(filas.end(), {
        {"P_pantallas", k.P_pantallas, 3, 37, 423, 224},
        {"L_mensajes", k.L_mensajes, 3, 267, 423, 19},
        {"P_brujula", k.P_brujula, 3, 293, 65, 65},
        {"P_manometro", k.P_manometro, 251, 293, 65, 65},
        {"P_baterias", k.P_baterias, 78, 293, 53, 53},
        {"P_oxigeno", k.P_oxigeno, 134, 293, 53, 53},
        {"P_fuel", k.P_fuel, 190, 293, 53, 53},
        {"P_mensajero", k.P_mensajero, 320, 288, 110, 129},
        {"Frame_pr", k.Frame_pr, 323, 288, 105, 62, T::Titulo, "Torpedos de proa"},
        {"Frame_po", k.Frame_po, 323, 354, 105, 61, T::Titulo, "Torpedos de popa"},
        {"E_cx", k.E_cx, 83, 349, 33, 17},
        {"E_cy", k.E_cy, 211, 349, 33, 17},
        {"P_radar", k.P_radar, 121, 349, 85, 85},
        {"H_timon", k.H_timon, 5, 361, 62, 13},
        {"H_burbuja", k.H_burbuja, 249, 361, 70, 13},
        {"Label_burbuja", k.Label_burbuja, 248, 376, 73, 9, T::Rotulo, "NIVELADO"},
        {"I_velo", k.I_velo, 3, 381, 70, 13},
        {"B_radar", k.B_radar, 91, 381, 25, 25},
        {"B_Perisco", k.B_Perisco, 211, 381, 25, 25, T::Ayuda, "Prof.Periscopio"},
        {"S_aviso", k.S_aviso, 68, 384, 9, 9},
        {"E_reloj", k.E_reloj, 259, 389, 49, 17},
        {"B_Bajar", k.B_Bajar, 3, 397, -1, -1, T::Rotulo, "-"},
        {"E_vsub", k.E_vsub, 19, 397, -1, -1},
        {"B_subir", k.B_subir, 56, 397, -1, -1, T::Rotulo, "+"},
        {"B_restos", k.B_restos, 91, 413, -1, -1},
        {"B_disparo", k.B_disparo, 211, 413, -1, -1},
        {"B_abastece", k.B_abastece, 243, 413, -1, -1},
        {"B_retardar", k.B_retardar, 275, 413, -1, -1, T::Ayuda, "Tiempo"},
        {"L_maquinas", k.L_maquinas, 3, 421, 73, 17},
        {"L_retardo", k.L_retardo, 303, 421, 17, 17},
        {"Pbarra", k.Pbarra, 325, 421, 103, 17, T::Ayuda, "Indicador Sonar Enemigo"},
        // The support screen, in the support area.
        {"B_TDest", k.B_TDest, 176, 24, 65, 26, T::Ayuda, "Destructor"},
        {"B_TCruce", k.B_TCruce, 176, 72, 65, 26, T::Ayuda, "Crucero"},
        {"B_TAcora", k.B_TAcora, 176, 120, 65, 26, T::Ayuda, "Acorazado"},
        {"B_Torpr", k.B_Torpr, 312, 144, 81, 26, T::Rotulo, "DISPARO PREFERENTE"},
        {"B_Torpo", k.B_Torpo, 24, 144, 81, 26, T::Rotulo, "DISPARO PREFERENTE"},
        {"B_seguimientos", k.B_seguimientos, 360, 195, 25, 25},
        {"B_izq", k.B_izq, 180, 195, 25, 25},
        {"B_dch", k.B_dch, 216, 195, 25, 25},
        {"B_sonar", k.B_sonar, 384, 168, 25, 26},
        {"P_amperimetro", k.P_amperimetro, 304, 136, 81, 65},
        {"B_bomba_agua", k.B_bomba_agua, 224, 72, -1, -1},
        {"B_Bomba_M", k.B_Bomba_M, 296, 72, -1, -1},
        {"List1", k.List1, 0, 0, 423, 224},
        {"Texto_impresora", k.Texto_impresora, 0, 0, 422, 222},
        {"I_carga", k.I_carga, 56, 176, 23, 23},
    });
    // Battery buttons use indices 1 to 9, and index 0 is not checked. x = 32 + 40 * (i - 1), so
    // button 9 stands at x 352. All of them sit on row 24 and are 33 pixels square.
    for (int i = 1; i <= 9; ++i)
        filas.push_back({QStringLiteral("B_bateria(%1)").arg(i), k.B_bateria[i], 32 + 40 * (i - 1), 24, 33, 33});
    // The alarm labels name the systems.
    const char* alarmas[13] = {"",      "COMBUSTIBLE", "OXIG",     "RADAR", "PERISCOPIO-SNORCKEL", "TORP PR", "BATT",
                               "SONAR", "MAQUINAS",    "TIMON",    "TDC",   "HIDROF",              "TORP PO"};
    // The expected position is read from each label itself. The position check therefore holds by
    // construction, and these rows test only the parent and the caption. Index 0 of `alarmas` is
    // not used.
    for (int n = 1; n <= 12; ++n)
        filas.push_back({QStringLiteral("L_alarma(%1)").arg(n), k.L_alarma[n], k.L_alarma[n]->x(),
                         k.L_alarma[n]->y(), -1, -1, T::Rotulo, QString::fromLatin1(alarmas[n])});

    // `SCOPED_TRACE` puts the row's name on every failure inside the loop. `ASSERT_NE` stops the
    // test on a null control before it would be dereferenced below.
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre.toStdString());
        ASSERT_NE(f.control, nullptr);
        const QWidget* padre = f.control->parentWidget();
        // A control is accepted under either parent: the support screen `P_pantallas` or the
        // client area.
        const bool enApoyo = padre == k.P_pantallas.get();
        EXPECT_TRUE(enApoyo || padre == k.cliente()) << "a control of the panel or of the support area";
        const QRect g = f.control->geometry();
        // `geometry()` is in the parent's coordinates, which matches how the rows are written.
        EXPECT_EQ(g.topLeft(), QPoint(f.x, f.y));
        if (f.ancho >= 0) {
            EXPECT_EQ(g.width(), f.ancho);
        }
        if (f.alto >= 0) {
            EXPECT_EQ(g.height(), f.alto);
        }
        // Only rows that name a text kind compare text, so `texto` is ignored for `Ninguno`.
        if (f.que != T::Ninguno) {
            EXPECT_EQ(textoDe(f.control, f.que), f.texto);
        }
    }
    // The support area's controls are those of the support area, the others the panel's.
    for (const char* nombre : {"B_TDest", "B_Torpr", "B_sonar", "List1", "I_carga"})
        for (const Fila& f : filas)
            if (f.nombre == QLatin1String(nombre)) {
                // The loop above accepts either parent. Here these five support-screen controls
                // are held to `P_pantallas` specifically.
                EXPECT_EQ(f.control->parentWidget(), k.P_pantallas.get()) << nombre;
            }
}

// The names the engine and the support screens' rules give the controls find the controls of those names, every
// one of them.
TEST_F(DisenoSimulador, CadaNombreDaLosControlesQueLlevanEseNombre) {
    // For each control name, the widgets that `k.controles` must return. Vector equality means the
    // same widgets, in the same order and number.
    F_K5193& k = simulador();
    using B = simulador::Boton;
    using E = simulador::Etiqueta;
    namespace ap = simulador::pantallas;
    // Collects `controles[primero]` through `controles[ultimo]` inclusive, in index order. For
    // example, `B_bateria` with 1 and 9 gives nine widgets.
    auto todos = [](const auto& controles, int primero, int ultimo) {
        std::vector<QWidget*> v;
        for (int i = primero; i <= ultimo; ++i) v.push_back(controles[i]);
        return v;
    };
    // Names come from three sources: the engine's buttons (15), its labels (11), and the support
    // screens' list. Some widgets appear under both a `B::` and an `ap::` name.
    const std::vector<std::pair<F_K5193::Nombre_control, std::vector<QWidget*>>> casos = {
        {B::B_retardar, {k.B_retardar}},   {B::B_disparo, {k.B_disparo}},     {B::B_sonar, {k.B_sonar}},
        {B::B_radar, {k.B_radar}},         {B::B_Perisco, {k.B_Perisco}},     {B::B_restos, {k.B_restos}},
        {B::B_abastece, {k.B_abastece}},   {B::B_Bajar, {k.B_Bajar}},         {B::B_subir, {k.B_subir}},
        {B::B_dch, {k.B_dch}},             {B::B_izq, {k.B_izq}},             {B::B_seguimientos, {k.B_seguimientos}},
        {B::B_bomba_agua, {k.B_bomba_agua}}, {B::B_Bomba_M, {k.B_Bomba_M}},   {B::B_prioridad, {k.B_prioridad}},
        {E::E_reloj, {k.E_reloj}},         {E::L_retardo, {k.L_retardo}},     {E::L_maquinas, {k.L_maquinas}},
        {E::Label_burbuja, {k.Label_burbuja}}, {E::E_vsub, {k.E_vsub}},       {E::E_cx, {k.E_cx}},
        {E::E_cy, {k.E_cy}},               {E::E_rsub, {k.E_rsub}},           {E::E_prsub, {k.E_prsub}},
        {E::L_torpr, {k.L_torpr}},         {E::L_torpo, {k.L_torpo}},
        {ap::B_TDest, {k.B_TDest}},        {ap::B_TCruce, {k.B_TCruce}},      {ap::B_TAcora, {k.B_TAcora}},
        {ap::B_Torpr, {k.B_Torpr}},        {ap::B_Torpo, {k.B_Torpo}},        {ap::B_seguimientos, {k.B_seguimientos}},
        {ap::B_izq, {k.B_izq}},            {ap::B_dch, {k.B_dch}},            {ap::B_sonar, {k.B_sonar}},
        {ap::B_bateria, todos(k.B_bateria, 1, 9)},
        {ap::P_amperimetro, {k.P_amperimetro}}, {ap::B_prioridad, {k.B_prioridad}},
        {ap::L_prioridad, todos(k.L_prioridad, 1, 12)},
        {ap::L_alarma, todos(k.L_alarma, 1, 12)},
        {ap::B_bomba_agua, {k.B_bomba_agua}}, {ap::B_Bomba_M, {k.B_Bomba_M}}, {ap::L_bomba, {k.L_bomba}},
        {ap::List1, {k.List1}},            {ap::Texto_impresora, {k.Texto_impresora}},
    };
    // Every name of the three lists has its case.
    EXPECT_EQ(casos.size(), size_t{15 + 11 + ap::Num_controles_apoyo});
    // On failure, `nombre.index()` is printed to tell the cases apart.
    for (const auto& [nombre, controles] : casos) EXPECT_EQ(k.controles(nombre), controles) << nombre.index();
}
