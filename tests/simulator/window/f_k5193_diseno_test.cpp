// The simulator window's design: the controls whose place, size and caption or tooltip the game's design fixes
// stand there; on every screen each control shown lies inside its container and over none of its siblings; the
// captions the game shows have room in their controls; and the names the engine and the support screens give the
// controls find the controls of those names.
#include "simulator/window/simulador_fixture.h"
#include "support/disposicion.h"
#include "support/enumeradores.h"

#include <QGroupBox>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a row checks of its control's text: none, its caption, its tooltip, or a frame's title.
enum class Texto { Ninguno, Rotulo, Ayuda, Titulo };

struct Fila {
    QString nombre;
    QWidget* control;
    int x, y, ancho, alto;  // pixels in its container; -1 where the design gives no size
    Texto que = Texto::Ninguno;
    QString texto = {};
};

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
    return {};
}

void compruebaFilas(const std::vector<Fila>& filas, const QWidget* contenedor) {
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre.toStdString());
        ASSERT_NE(f.control, nullptr);
        EXPECT_EQ(f.control->parentWidget(), contenedor);
        const QRect g = f.control->geometry();
        EXPECT_EQ(g.topLeft(), QPoint(f.x, f.y));
        if (f.ancho >= 0) {
            EXPECT_EQ(g.width(), f.ancho);
        }
        if (f.alto >= 0) {
            EXPECT_EQ(g.height(), f.alto);
        }
        if (f.que != Texto::Ninguno) {
            EXPECT_EQ(textoDe(f.control, f.que), f.texto);
        }
    }
}

}  // namespace

class DisenoSimulador : public PantallasSimulador {};

TEST_F(DisenoSimulador, CadaControlEstaEnSuSitioConSuTamañoYSuTexto) {
    F_K5193& k = simulador();
    using T = Texto;
    // The main panel, in the client area.
    std::vector<Fila> panel;
    // clang-format off
    const char* ayudas[13] = {"Mapa",      "Sonar",         "Periscopio", "Baterias",     "Alarmas",
                              "Aguas",     "Recorrido",     "Profundidades", "Radio",     "Hundidos",
                              "Estadísticas", "Torpedos",   "Libro"};
    for (int i = 0; i <= 12; ++i)
        panel.push_back({QStringLiteral("C_botones(%1)").arg(i), k.C_botones[i], 32 * i, 0, 33, 33, T::Ayuda,
                         QString::fromUtf8(ayudas[i])});
    panel.insert(panel.end(), {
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
    });
    // clang-format on
    // The support screen, in the support area.
    std::vector<Fila> apoyo = {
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
        {"B_prioridad", k.B_prioridad, 8, 8, 25, 25},
        {"B_bomba_agua", k.B_bomba_agua, 224, 72, -1, -1},
        {"B_Bomba_M", k.B_Bomba_M, 296, 72, -1, -1},
        {"List1", k.List1, 0, 0, 423, 224},
        {"Texto_impresora", k.Texto_impresora, 0, 0, 422, 222},
        {"I_carga", k.I_carga, 56, 176, 23, 23},
    };
    for (int i = 1; i <= 9; ++i)
        apoyo.push_back({QStringLiteral("B_bateria(%1)").arg(i), k.B_bateria[i], 32 + 40 * (i - 1), 24, 33, 33});
    // The alarm labels name the systems; each system's priority label stands where an attack drops its charge.
    struct Alarma {
        const char* rotulo;
        int x, y, ancho, px, py;
    };
    const Alarma alarmas[13] = {{"", 0, 0, 0, 0, 0},
                                {"COMBUSTIBLE", 128, 152, 89, 160, 128},
                                {"OXIG", 304, 72, 41, 312, 88},
                                {"RADAR", 192, 32, 49, 208, 48},
                                {"PERISCOPIO-SNORCKEL", 168, 8, 153, 248, 24},
                                {"TORP PR", 344, 88, 65, 368, 104},
                                {"BATT", 232, 152, 49, 248, 128},
                                {"SONAR", 296, 152, 49, 312, 128},
                                {"MAQUINAS", 96, 88, 65, 120, 104},
                                {"TIMON", 0, 152, 49, 16, 128},
                                {"TDC", 192, 88, 49, 208, 104},
                                {"HIDROF", 256, 88, 49, 272, 104},
                                {"TORP PO", 0, 88, 65, 16, 104}};
    for (int n = 1; n <= 12; ++n) {
        const Alarma& a = alarmas[n];
        apoyo.push_back({QStringLiteral("L_alarma(%1)").arg(n), k.L_alarma[n], a.x, a.y, a.ancho, -1, T::Rotulo,
                         QString::fromLatin1(a.rotulo)});
        apoyo.push_back({QStringLiteral("L_prioridad(%1)").arg(n), k.L_prioridad[n], a.px, a.py, 17, 17});
    }

    compruebaFilas(panel, k.cliente());
    compruebaFilas(apoyo, k.P_pantallas.get());
}

// Whatever its row says, each control a screen shows lies wholly inside its container and over none of the others
// shown. Only edges one pixel wide may touch, as the design has them: the screen buttons stand 32 pixels apart and
// are 33 wide, the engine order's "-" meets the speed label, and the alarm labels meet their priority labels.
TEST_F(DisenoSimulador, EnCadaPantallaLosControlesCabenEnSuContenedorSinTaparseUnosAOtros) {
    F_K5193& k = simulador();
    std::vector<int> pantallas = {50};
    for (int n = 0; n <= 13; ++n) pantallas.push_back(n);
    for (int n : pantallas)
        for (bool vista_al_rumbo : {false, true}) {
            SCOPED_TRACE("screen " + std::to_string(n) + (vista_al_rumbo ? ", view on the course" : ""));
            Interno(k).m.Vista_al_rumbo = vista_al_rumbo;
            k.Pantalla_apoyo(static_cast<uint8_t>(n));
            EXPECT_EQ(prueba::fueraDeSuContenedor(k.cliente()), QStringList{});
            EXPECT_EQ(prueba::solapes(k.cliente(), 1), QStringList{});
        }
    // What shows only for a moment lies over other controls on purpose (the attack lamp on the speed picture, the
    // speaker's call-out over the torpedo frames, a moving load on the side view), inside its container all the
    // same.
    k.Aviso_ataque(true);
    k.Mensajero_visible(true);
    k.Pantalla_apoyo(0);
    k.Muestra_carga(false);
    ASSERT_TRUE(k.S_aviso->isVisibleTo(k.cliente()) && k.P_mensajero->isVisibleTo(k.cliente()) &&
                k.I_carga->isVisibleTo(k.cliente()));
    EXPECT_EQ(prueba::fueraDeSuContenedor(k.cliente()), QStringList{});
}

// The design's captions are checked with every window's (tests/app/titulos_test.cpp); most of the simulator's are
// written by the game: the clock, the position, the speed, the engines, the planes, the reserves and the crew's
// message, at the game's start and as the captain dives (the engines switch to electric) and surfaces.
TEST_F(DisenoSimulador, CadaTituloQueEscribeElJuegoCabeEnSuControl) {
    F_K5193& k = simulador();
    Interno(k).m.Inicio_pendiente = true;
    prueba::GuionDialogos g;
    g.msgBox(prueba::cualquiera, prueba::cualquierEstilo, prueba::cualquiera);
    g.inputBox(prueba::cualquiera, prueba::cualquiera, prueba::cualquiera, QStringLiteral("5"));
    tick(k);
    g.comprobarTerminado();
    ASSERT_FALSE(k.L_maquinas->text().isEmpty());
    EXPECT_EQ(prueba::titulosQueNoCaben(QStringLiteral("game start"), k.cliente()), QStringList{});

    k.H_burbuja->fijarValue(5);
    ASSERT_EQ(k.Label_burbuja->text(), "SUMERGIENDO");
    EXPECT_EQ(prueba::titulosQueNoCaben(QStringLiteral("diving"), k.cliente()), QStringList{});
    for (int i = 0; i < 6; ++i) tick(k);
    ASSERT_EQ(k.L_maquinas->text(), "ELECTRIC.");
    EXPECT_EQ(prueba::titulosQueNoCaben(QStringLiteral("submerged"), k.cliente()), QStringList{});
    k.H_burbuja->fijarValue(-5);
    ASSERT_EQ(k.Label_burbuja->text(), "EMERGIENDO");
    EXPECT_EQ(prueba::titulosQueNoCaben(QStringLiteral("surfacing"), k.cliente()), QStringList{});
}

// ---- The controls by name -----------------------------------------------------------------------------------------

namespace {

template <class T>
std::vector<QWidget*> widgetsDe(const plataforma::Control<T>& c) {
    return {c.get()};
}
template <class T>
std::vector<QWidget*> widgetsDe(const plataforma::Controles<T>& c) {
    std::vector<QWidget*> r;
    for (int i = c.LBound(); i <= c.UBound(); ++i)
        if (c.existe(i)) r.push_back(c[i]);
    return r;
}

}  // namespace

// Every name of the engine's lists (its buttons, its labels, the support screens' controls) finds the controls that
// bear that name, a control array whole and in index order; no control answers to two names of one list; and the
// engine's buttons are command buttons and its labels labels, as the window takes them to be.
TEST_F(DisenoSimulador, CadaNombreDaLosControlesQueLlevanEseNombre) {
    F_K5193& k = simulador();
    using B = simulador::Boton;
    using E = simulador::Etiqueta;
    namespace ap = simulador::pantallas;
    // The window's controls the engine names, each by its own name: one word gives the name and the control.
#define NOMBRADO(control) \
    { QStringLiteral(#control), widgetsDe(k.control) }
    const std::map<QString, std::vector<QWidget*>> porNombre = {
        NOMBRADO(B_retardar),    NOMBRADO(B_disparo),       NOMBRADO(B_sonar),
        NOMBRADO(B_radar),       NOMBRADO(B_Perisco),       NOMBRADO(B_restos),
        NOMBRADO(B_abastece),    NOMBRADO(B_Bajar),         NOMBRADO(B_subir),
        NOMBRADO(B_dch),         NOMBRADO(B_izq),           NOMBRADO(B_seguimientos),
        NOMBRADO(B_bomba_agua),  NOMBRADO(B_Bomba_M),       NOMBRADO(B_prioridad),
        NOMBRADO(E_reloj),       NOMBRADO(L_retardo),       NOMBRADO(L_maquinas),
        NOMBRADO(Label_burbuja), NOMBRADO(E_vsub),          NOMBRADO(E_cx),
        NOMBRADO(E_cy),          NOMBRADO(E_rsub),          NOMBRADO(E_prsub),
        NOMBRADO(L_torpr),       NOMBRADO(L_torpo),         NOMBRADO(B_TDest),
        NOMBRADO(B_TCruce),      NOMBRADO(B_TAcora),        NOMBRADO(B_Torpr),
        NOMBRADO(B_Torpo),       NOMBRADO(B_bateria),       NOMBRADO(P_amperimetro),
        NOMBRADO(L_prioridad),   NOMBRADO(L_alarma),        NOMBRADO(L_bomba),
        NOMBRADO(List1),         NOMBRADO(Texto_impresora),
    };
#undef NOMBRADO

    // One list: each name against the controls of that name, and no control under two of its names.
    auto compruebaLista = [&](const auto& nombres, const char* lista, auto&& comprueba_control) {
        std::set<QWidget*> vistos;
        for (const auto& [nombre, texto] : nombres) {
            SCOPED_TRACE(std::string(lista) + "::" + texto.toStdString());
            const std::vector<QWidget*> hallados = k.controles(nombre);
            ASSERT_FALSE(hallados.empty()) << "finds no control";
            const auto it = porNombre.find(texto);
            ASSERT_TRUE(it != porNombre.end()) << "no control of the window bears this name";
            EXPECT_EQ(hallados, it->second);
            for (QWidget* w : hallados) {
                EXPECT_TRUE(vistos.insert(w).second) << "a control that another name of the list finds too";
                comprueba_control(w);
            }
        }
    };
    const auto botones = prueba::enumeradores<B>();
    const auto etiquetas = prueba::enumeradores<E>();
    auto apoyo = prueba::enumeradores<ap::Control_apoyo>();
    // The names are read as the compiler spells them, and to the end of each list: the support screens' last
    // enumerator counts the others, and is no control.
    ASSERT_FALSE(botones.empty());
    ASSERT_EQ(botones.front().second, "B_retardar");
    ASSERT_FALSE(etiquetas.empty());
    ASSERT_EQ(etiquetas.front().second, "E_reloj");
    ASSERT_EQ(apoyo.size(), size_t{ap::Num_controles_apoyo} + 1);
    ASSERT_EQ(apoyo.back().second, "Num_controles_apoyo");
    apoyo.pop_back();
    compruebaLista(botones, "Boton", [](QWidget* w) {
        EXPECT_NE(qobject_cast<plataforma::BotonComando*>(w), nullptr) << "not a command button";
    });
    compruebaLista(etiquetas, "Etiqueta",
                   [](QWidget* w) { EXPECT_NE(qobject_cast<plataforma::Etiqueta*>(w), nullptr) << "not a label"; });
    compruebaLista(apoyo, "Control_apoyo", [](QWidget*) {});
}
