// The boat: propulsion, depth, air and fuel, the batteries, the dangers and the loss, and the lower panel's
// controls, on a headless engine.
#include "vista_falsa.h"

#include "platform/widgets/dialogos.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

// The fake window, also recording the boat's instruments.
class VistaBarco : public VistaFalsa {
public:
    // Each instrument's needle values, in draw order, so tests can count redraws as well as read
    // the last value.
    std::map<int, std::vector<float>> agujas;  // by instrument
    // Counts of compass and depth-gauge redraws.
    int brujulas = 0, manometros = 0;
    std::vector<int> velocidades;
    // The last tooltip given to each battery and each screen button, and each screen's last
    // enabled state.
    std::map<int, QString> tooltips_bateria;
    std::map<int, QString> tooltips_pantalla;
    std::map<int, bool> pantallas_habilitadas;
    // Every ammeter draw as (total, available).
    std::vector<std::pair<float, float>> amperimetros;
    std::vector<Color> colores_ventana;

    void Pon_aguja(int instrumento, float valor) override { agujas[instrumento].push_back(valor); }
    void Ver_brujula() override { ++brujulas; }
    void Ver_manometro() override { ++manometros; }
    void Pon_velocidad(int k) override { velocidades.push_back(k); }
    void Tooltip_bateria(int n, const QString& t) override { tooltips_bateria[n] = t; }
    void Tooltip_pantalla(int i, const QString& t) override { tooltips_pantalla[i] = t; }
    void Habilita_pantalla(int i, bool h) override { pantallas_habilitadas[i] = h; }
    void Agujas_amperimetro(float total, float disponible) override { amperimetros.push_back({total, disponible}); }
    void Pon_color_ventana(Color c) override {
        // The base class keeps the latest colour in color_ventana, which the flashing test reads;
        // this list keeps them all.
        VistaFalsa::Pon_color_ventana(c);
        colores_ventana.push_back(c);
    }
};

// A game in progress after its first tick, on an open sea of level 8 everywhere (no coast, bottom at 304).
struct Barco : Banco_de<VistaBarco> {
    Barco() {
        // After the start and its first tick, the sea is flattened to level 8 and the start's
        // records are cleared so each test sees only its own effects. agujas is not cleared, and
        // BarcoAgujas relies on the first tick's fuel needle.
        Abre_y_empieza();
        for (auto& columna : m.Fondo_marino) columna.fill(8);
        vista.cajas.clear();
        vista.esperas.clear();
        vista.imagenes.clear();
        vista.pantallas.clear();
        v.Texto_impresora.clear();
    }

    // One full timer tick, running every step of the simulation.
    void Tick() { motor.Simulacion_Timer(); }
    // The time steps of the current compression, as the step's clock computes them.
    void Pasos() { motor.Paso_reloj(); }
    int Lineas(const QString& texto) const {
        // Printer lines carry a prefix up to '>', as the tests' use of mid(indexOf('>') + 1)
        // shows, so matching the end finds a message whatever its prefix.
        return static_cast<int>(std::count_if(v.Texto_impresora.begin(), v.Texto_impresora.end(),
                                              [&](const QString& l) { return l.endsWith(texto); }));
    }
    // Returns an empty QString when nothing has been printed.
    QString Ultima() const { return v.Texto_impresora.isEmpty() ? QString() : v.Texto_impresora.last(); }
};

}  // namespace

// ---- Speed, rudder and knots ---------------------------------------------------------------------------------

TEST(BarcoMarcha, NudosSegunLaOrdenYLasMaquinas) {
    struct Caso {
        int16_t orden;
        uint8_t tipo;
        const char* nudos;
    };
    // Speed is order × 0.16 / 5 / type (diesel 1, electric 2), and the label shows order × 4 /
    // type knots: (5, 1) gives 20, (5, 2) gives 10, (−2, 1) gives −8, (3, 2) gives 6.
    const Caso casos[] = {{5, 1, "20 Nds"}, {5, 2, "10 Nds"}, {-2, 1, "-8 Nds"}, {0, 1, "0 Nds"}, {3, 2, "6 Nds"}};
    for (const Caso& c : casos) {
        Barco b;
        b.m.Orden_maquinas = c.orden;
        b.m.Tipo_maquinas = c.tipo;
        b.Pasos();
        b.motor.Paso_rumbo();
        b.motor.Paso_indicadores();
        EXPECT_EQ(b.vista.textos[Etiqueta::E_vsub], c.nudos) << c.orden << " " << int(c.tipo);
        EXPECT_FLOAT_EQ(b.m.Velocidad, c.orden * 0.16f / 5.0f / c.tipo);
    }
}

TEST(BarcoMarcha, ElTimonGiraSegunLaVelocidad) {
    // A step's turn is rudder × speed × 4. Rudder 3 at 0.16 gives 1.92, so 90 becomes 91.92; at
    // order −1 (speed −0.032) it gives −0.384.
    Barco b;
    b.m.Orden_maquinas = 5;
    b.motor.Pon_H_timon(3);
    b.m.Rumbo = 90.0f;
    b.Pasos();
    b.motor.Paso_rumbo();
    EXPECT_FLOAT_EQ(b.m.Velocidad, 0.16f);
    EXPECT_NEAR(b.m.Rumbo, 91.92f, 1e-4);

    // No speed, no turn; astern the other way.
    b.m.Orden_maquinas = 0;
    // Order 0 means speed 0, so the rudder turns nothing.
    b.motor.Paso_rumbo();
    EXPECT_NEAR(b.m.Rumbo, 91.92f, 1e-4);
    b.m.Orden_maquinas = -1;
    b.motor.Paso_rumbo();
    EXPECT_NEAR(b.m.Rumbo, 91.92f - 3 * 0.032f * 4, 1e-4);
}

TEST(BarcoMarcha, ElAguaParaLasMaquinasYElTimon) {
    // The tested water levels: at 55.5 the engines stop and the order resets to 0; at 50 the
    // engines run but the rudder does nothing. Engine damage (Averias[8]) stops them too.
    Barco b;
    b.Pasos();
    b.m.Orden_maquinas = 5;
    b.m.Agua_a_bordo = 55.5f;
    b.motor.Paso_rumbo();
    EXPECT_EQ(b.m.Velocidad, 0.0f);
    EXPECT_EQ(b.m.Orden_maquinas, 0);

    b.m.Agua_a_bordo = 50.0f;  // engines run, the rudder does nothing
    b.m.Orden_maquinas = 5;
    b.motor.Pon_H_timon(3);
    b.m.Rumbo = 10.0f;
    b.motor.Paso_rumbo();
    EXPECT_FLOAT_EQ(b.m.Velocidad, 0.16f);
    EXPECT_EQ(b.m.Rumbo, 10.0f);

    b.m.Agua_a_bordo = 0.0f;
    b.v.Averias[8].Averiado = true;
    b.motor.Paso_rumbo();
    EXPECT_EQ(b.m.Velocidad, 0.0f);
    EXPECT_EQ(b.m.Orden_maquinas, 0);
}

// ---- Depth, surfacing and diving -----------------------------------------------------------------------------

TEST(BarcoProfundidad, ConElBarcoParadoLosTimonesDeProfundidadDejanLaSuperficie) {
    // Stopped on the surface with planes at 5, the boat sinks 0.2 a tick and leaves the surfaced
    // state on the first tick.
    Barco b;
    b.motor.Pon_H_burbuja(5);
    b.Tick();
    EXPECT_NEAR(b.m.Profundidad, 0.2f, 1e-6);
    EXPECT_TRUE(b.m.En_inmersion);
    EXPECT_FALSE(b.m.En_superficie);
    b.Tick();
    EXPECT_NEAR(b.m.Profundidad, 0.4f, 1e-6);
}

TEST(BarcoProfundidad, LosTimonesParaSubirEnSuperficieNoHacenNada) {
    Barco b;
    // Rising planes at the surface leave the depth at 0, and the tick resets them to level.
    b.motor.Pon_H_burbuja(-3);
    b.Tick();
    EXPECT_EQ(b.m.Profundidad, 0.0f);
    EXPECT_EQ(b.v.Valor_H_burbuja, 0) << "the surfaced tick levels the planes";
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "NIVELADO");
}

// The periscope order dives with planes at 5 until it levels near 22. The 1000-tick bound only
// stops the loop if the order never ends. Each log line appears once, and the label returns to
// NIVELADO in blue.
TEST(BarcoProfundidad, LaOrdenDePeriscopioDesdeLaSuperficieSeEstabilizaCercaDe22) {
    Barco b;
    b.motor.B_Perisco_Click();
    EXPECT_TRUE(b.m.Orden_periscopio);
    int ticks = 0;
    while (b.m.Orden_periscopio && ticks < 1000) {
        b.Tick();
        ++ticks;
        if (b.m.Orden_periscopio) {
            EXPECT_EQ(b.v.Valor_H_burbuja, 5);
            EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "SUMERGIENDO");
        }
    }
    ASSERT_FALSE(b.m.Orden_periscopio);
    EXPECT_LT(std::fabs(b.m.Profundidad - 22.0f), 4.0f);
    EXPECT_EQ(b.v.Valor_H_burbuja, 0);
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "NIVELADO");
    EXPECT_EQ(b.vista.colores[Etiqueta::Label_burbuja].first, RGB(0, 0, 255));
    EXPECT_EQ(b.Lineas(" Se alcanza el nivel de periscopio"), 1);
    EXPECT_EQ(b.Lineas(" Se ordena inmersión a - 5"), 1);
    // Level: the boat stays there.
    const float p = b.m.Profundidad;
    b.Tick();
    EXPECT_EQ(b.m.Profundidad, p);
}

// From 60 m the same order rises, with planes at −5.
TEST(BarcoProfundidad, LaOrdenDePeriscopioDesdeAbajoSube) {
    Barco b;
    b.m.Profundidad = 60.0f;
    b.m.En_superficie = false;
    b.m.En_inmersion = true;
    b.m.Tipo_maquinas = 2;
    b.motor.B_Perisco_Click();
    b.Tick();
    EXPECT_EQ(b.v.Valor_H_burbuja, -5);
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "EMERGIENDO");
    EXPECT_TRUE(b.Ultima().endsWith(" Se ordena emerger a + 5"));
}

// Diving on diesel switches to electric within the tick. Two pictures are shown, each with a 1000
// wait, Cambio_maquinas is already cleared, and the map screen comes back. Later ticks repeat none
// of it.
TEST(BarcoProfundidad, SumergirseConDieselPasaAElectricoConUnaImagen) {
    Barco b;
    b.motor.Pon_H_burbuja(5);
    b.Tick();
    EXPECT_EQ(b.m.Tipo_maquinas, 2);
    EXPECT_EQ(b.vista.textos[Etiqueta::L_maquinas], "ELECTRIC.");
    EXPECT_EQ(b.vista.colores[Etiqueta::L_maquinas], std::make_pair(RGB(255, 255, 0), RGB(255, 0, 0)));
    EXPECT_EQ(b.Lineas(" Comienza la inmersión"), 1);
    EXPECT_EQ(b.Lineas(" Se arrancan los motores eléctricos"), 1);
    EXPECT_EQ(b.m.Historial_mensajes[50], "CAPITAN ESTAMOS EN INMERSION");
    EXPECT_EQ(b.vista.imagenes, (std::vector<Imagen>{Imagen::Imagen_Sumerge, Imagen::Imagen_Cambia}));
    EXPECT_EQ(b.vista.esperas, (std::vector<int>{1000, 1000}));
    EXPECT_FALSE(b.m.Cambio_maquinas);
    EXPECT_EQ(b.m.Pantalla_actual, Pantalla_mapa) << "back to the screen that was up";

    b.Tick();
    b.Tick();
    EXPECT_EQ(b.vista.imagenes.size(), 2u) << "announced once";
    EXPECT_EQ(b.Lineas(" Comienza la inmersión"), 1);
}

TEST(BarcoProfundidad, EmergerSeAnunciaUnaVezConUnaImagen) {
    Barco b;
    // From 0.1 m with planes at −5 it surfaces in one tick. One picture is shown, and the radar
    // and screen-2 tooltips switch to their surface texts; nothing repeats on the next tick.
    b.m.Profundidad = 0.1f;
    b.m.En_superficie = false;
    b.m.En_inmersion = true;
    b.m.Tipo_maquinas = 2;
    b.motor.Pon_H_burbuja(-5);
    b.Tick();
    EXPECT_EQ(b.m.Profundidad, 0.0f);
    EXPECT_TRUE(b.m.En_superficie);
    EXPECT_EQ(b.Lineas(" Se alcanza la superficie"), 1);
    ASSERT_EQ(b.vista.imagenes.size(), 1u);
    EXPECT_TRUE(b.vista.imagenes[0] == Imagen::Imagen_Emerge || b.vista.imagenes[0] == Imagen::Imagen_Tiger1);
    EXPECT_EQ(b.vista.tooltips[Boton::B_radar], "Radar/Serviolas");
    EXPECT_EQ(b.vista.tooltips_pantalla[2], "Puente");
    b.Tick();
    EXPECT_EQ(b.vista.imagenes.size(), 1u);
    EXPECT_EQ(b.Lineas(" Se alcanza la superficie"), 1);
}

TEST(BarcoProfundidad, ImagenDeEmergerSegunElSorteo) {
    // The draw picks the surfacing picture: 0.6 gives Imagen_Emerge and 0.4 gives Imagen_Tiger1.
    // The three steps are run in their tick order: clock, depth, surface.
    for (auto [sorteo, imagen] : {std::pair{0.6f, Imagen::Imagen_Emerge}, std::pair{0.4f, Imagen::Imagen_Tiger1}}) {
        Barco b;
        b.m.Profundidad = 0.1f;
        b.m.En_superficie = false;
        b.m.Tipo_maquinas = 2;
        b.motor.Pon_H_burbuja(-5);
        b.Relleno(sorteo);
        b.motor.Paso_reloj();
        b.motor.Paso_profundidad();
        b.motor.Paso_superficie();
        ASSERT_EQ(b.vista.imagenes.size(), 1u);
        EXPECT_EQ(b.vista.imagenes[0], imagen);
    }
}

// Screen 2 (the periscope) is enabled at 30 m or less and disabled at 31. With the periscope
// damaged (Averias[4]), it keeps its last state even at 20.
TEST(BarcoProfundidad, BotonDelPeriscopioSegunLaProfundidad) {
    Barco b;
    b.m.En_inmersion = true;
    b.m.En_superficie = false;
    b.m.Tipo_maquinas = 2;
    b.Pasos();
    b.m.Profundidad = 31.0f;
    b.motor.Paso_inmersion();
    EXPECT_FALSE(b.vista.pantallas_habilitadas[2]);
    EXPECT_EQ(b.vista.tooltips[Boton::B_radar], "Radar/Hidrofonos");
    b.m.Profundidad = 30.0f;
    b.motor.Paso_inmersion();
    EXPECT_TRUE(b.vista.pantallas_habilitadas[2]);
    EXPECT_EQ(b.vista.tooltips_pantalla[2], "Periscopio-Snorckel");
    // Damaged periscope: left as it was.
    b.m.Profundidad = 31.0f;
    b.motor.Paso_inmersion();
    b.v.Averias[4].Averiado = true;
    b.m.Profundidad = 20.0f;
    b.motor.Paso_inmersion();
    EXPECT_FALSE(b.vista.pantallas_habilitadas[2]);
}

// ---- Air, crushing, fuel and energy --------------------------------------------------------------------------

TEST(BarcoAire, LaPantallaDelPeriscopioRecargaElAireSumergido) {
    Barco b;
    b.m.Profundidad = 20.0f;
    b.m.En_inmersion = true;
    b.m.En_superficie = false;
    b.m.Tipo_maquinas = 2;
    b.Pasos();
    // One step's air, q = 0.08 × 999 / 2880, so 999 lasts 2880 minutes. The periscope screen gains
    // q, other screens lose q, and damage 2 costs a further 0.08 a step. The tank never passes
    // 999.
    const float q = 0.08f * 999.0f / 2880.0f;
    b.m.Oxigeno = 500.0f;
    b.m.Pantalla_actual = Pantalla_periscopio;
    b.motor.Paso_inmersion();
    EXPECT_NEAR(b.m.Oxigeno, 500.0f + q, 1e-4);
    b.m.Pantalla_actual = Pantalla_mapa;
    b.motor.Paso_inmersion();
    b.motor.Paso_inmersion();
    EXPECT_NEAR(b.m.Oxigeno, 500.0f - q, 1e-4);
    b.v.Averias[2].Averiado = true;
    b.motor.Paso_inmersion();
    EXPECT_NEAR(b.m.Oxigeno, 500.0f - 2 * q - 0.08f, 1e-4);
    b.m.Oxigeno = 999.0f;
    b.m.Pantalla_actual = Pantalla_periscopio;
    b.v.Averias[2].Averiado = false;
    b.motor.Paso_inmersion();
    EXPECT_EQ(b.m.Oxigeno, 999.0f);
}

TEST(BarcoAire, SinAireSePierdeElBarco) {
    // Air below one step's use clamps to 0 and loses the boat.
    Barco b;
    b.m.Profundidad = 20.0f;
    b.m.En_inmersion = true;
    b.m.Tipo_maquinas = 2;
    b.Pasos();
    b.m.Oxigeno = 0.01f;
    b.motor.Paso_inmersion();
    EXPECT_EQ(b.m.Oxigeno, 0.0f);
    EXPECT_TRUE(b.m.Submarino_perdido);
}

// On the surface, 999 refills in 30 minutes, 0.08 × 999 / 30 a step.
TEST(BarcoAire, EnSuperficieSeRecargaEnTreintaMinutos) {
    Barco b;
    b.Pasos();
    b.m.Oxigeno = 0.0f;
    b.motor.Paso_superficie();
    EXPECT_NEAR(b.m.Oxigeno, 0.08f * 999.0f / 30.0f, 1e-4);
}

TEST(BarcoPerdidas, ProfundidadDeAplastamiento) {
    // 284 m is still survivable; 284.01 loses the boat.
    for (auto [profundidad, perdido] : {std::pair{284.0f, false}, std::pair{284.01f, true}}) {
        Barco b;
        b.m.En_inmersion = true;
        b.m.Tipo_maquinas = 2;
        b.Pasos();
        b.m.Profundidad = profundidad;
        b.motor.Paso_inmersion();
        EXPECT_EQ(b.m.Submarino_perdido, perdido) << profundidad;
    }
}

TEST(BarcoPerdidas, CombustibleYEnergia) {
    struct Caso {
        float combustible, carga;
        bool perdido;
    };
    // The boat is lost only with both fuel and charge at 0. Any case without fuel also stops the
    // engines.
    for (const Caso& c : {Caso{0.0f, 0.0f, true}, Caso{0.0f, 500.0f, false}, Caso{300.0f, 0.0f, false}}) {
        Barco b;
        b.Pasos();
        b.m.Tipo_maquinas = 2;
        b.m.Orden_maquinas = 3;
        b.m.Velocidad = 0.096f;
        b.m.Combustible = c.combustible;
        b.m.Carga_disponible = c.carga;
        b.v.Carga_total = 999.0f;
        b.motor.Paso_combustible();
        EXPECT_EQ(b.m.Submarino_perdido, c.perdido) << c.combustible << " " << c.carga;
        if (c.combustible == 0.0f) {
            EXPECT_EQ(b.m.Orden_maquinas, 0) << "without fuel nothing moves";
            EXPECT_EQ(b.m.Velocidad, 0.0f);
        }
    }
}

TEST(BarcoCombustible, UnTanqueAveriadoSeVaciaConElectrico) {
    // A damaged tank (Averias[1]) leaks 0.02 a step even on electric with the engines stopped.
    Barco b;
    b.Pasos();
    b.m.Tipo_maquinas = 2;
    b.m.Orden_maquinas = 0;
    b.m.Combustible = 100.0f;
    b.v.Averias[1].Averiado = true;
    b.motor.Paso_combustible();
    EXPECT_NEAR(b.m.Combustible, 100.0f - 0.02f, 1e-5);
}

TEST(BarcoCombustible, ElDieselQuemaYCarga) {
    Barco b;
    b.Pasos();
    b.m.Tipo_maquinas = 1;
    b.m.Orden_maquinas = 2;
    b.m.Velocidad = 0.064f;
    b.m.Combustible = 500.0f;
    b.m.Carga_disponible = 400.0f;
    b.v.Carga_total = 999.0f;
    b.motor.Paso_combustible();
    // Diesel burns speed × 999 / 33000 a step and charges 0.08 × 999 / 240 / 2. At a full 999 the
    // charge stops and Carga_permitida clears; astern, nothing is charged.
    EXPECT_NEAR(b.m.Combustible, 500.0f - 0.064f * 999.0f / 33000.0f, 1e-4);
    EXPECT_TRUE(b.m.Carga_permitida);
    EXPECT_NEAR(b.m.Carga_disponible, 400.0f + 0.08f * 999.0f / 240.0f / 2.0f, 1e-4);
    // Capped by the batteries; astern no charge.
    b.m.Carga_disponible = 999.0f;
    b.motor.Paso_combustible();
    EXPECT_EQ(b.m.Carga_disponible, 999.0f);
    EXPECT_FALSE(b.m.Carga_permitida);
    b.m.Orden_maquinas = -1;
    b.m.Carga_disponible = 400.0f;
    b.motor.Paso_combustible();
    EXPECT_EQ(b.m.Carga_disponible, 400.0f);
}

TEST(BarcoCombustible, ElElectricoGastaYSeParaVacio) {
    Barco b;
    b.Pasos();
    b.m.Tipo_maquinas = 2;
    b.m.Orden_maquinas = 5;
    b.m.Velocidad = 0.08f;
    b.m.Carga_disponible = 100.0f;
    b.m.Nivel_bomba = 3;
    b.motor.Paso_combustible();
    // Electric drains speed × 999 / 120 a step. An empty charge clamps at 0 and stops both the
    // engines and the pump.
    EXPECT_NEAR(b.m.Carga_disponible, 100.0f - 0.08f * 999.0f / 120.0f, 1e-4);
    b.m.Carga_disponible = 0.1f;
    b.motor.Paso_combustible();
    EXPECT_EQ(b.m.Carga_disponible, 0.0f);
    EXPECT_EQ(b.m.Orden_maquinas, 0);
    EXPECT_EQ(b.m.Nivel_bomba, 0) << "the electric pump stops with no energy";
}

TEST(BarcoCombustible, ConsumoDeLaBombaYLaRarezaDeLaMarchaAtras) {
    Barco b;
    b.v.Baterias[1].Carga = 111.0f;
    b.Pasos();
    b.m.Bomba_manual = false;
    b.m.Nivel_bomba = 2;
    b.m.Carga_disponible = 500.0f;
    b.m.Velocidad = 0.16f;
    b.motor.Paso_baterias();
    // The pump drains speed × 999 / 60000 × level. Because speed enters directly, a negative speed
    // adds charge. A manual pump costs nothing.
    EXPECT_NEAR(b.m.Carga_disponible, 500.0f - 0.16f * 999.0f / 60000.0f * 2, 1e-4);
    b.m.Carga_disponible = 500.0f;
    b.m.Velocidad = -0.064f;
    b.motor.Paso_baterias();
    EXPECT_GT(b.m.Carga_disponible, 500.0f) << "astern with the pump on adds energy";
    b.m.Bomba_manual = true;
    b.m.Carga_disponible = 500.0f;
    b.motor.Paso_baterias();
    EXPECT_EQ(b.m.Carga_disponible, 500.0f);
    // Capped by the batteries' total.
    b.m.Carga_disponible = 999.0f;
    b.v.Baterias[2].Carga = 0.0f;
    b.motor.Paso_baterias();
    // The available charge is capped by the batteries' total: nine of 111 give 999, and with
    // battery 2 empty the cap is 888.
    EXPECT_EQ(b.m.Carga_disponible, 888.0f);
}

// ---- Needles -------------------------------------------------------------------------------------------------

TEST(BarcoAgujas, SeRedibujanAlCambiarUnaUnidadEnteraMientrasFuncionaElMedidor) {
    Barco b;
    // The fuel needle (instrument 6) is redrawn when the value crosses a whole unit: 999 → 998.5
    // redraws, 998.5 → 998.1 does not.
    ASSERT_EQ(b.vista.agujas[6], std::vector<float>{999.0f}) << "the first tick draws the full tank";
    b.vista.agujas.clear();
    b.m.Combustible = 998.5f;
    b.motor.Paso_agujas();
    EXPECT_EQ(b.vista.agujas[6], std::vector<float>{998.5f});
    b.m.Combustible = 998.1f;
    b.motor.Paso_agujas();
    EXPECT_EQ(b.vista.agujas[6].size(), 1u) << "same whole unit";

    // Broken: stays; repaired: redrawn at the next change.
    b.v.Averias_instrumentos[6].Averiado = true;
    b.m.Combustible = 900.0f;
    b.motor.Paso_agujas();
    // While instrument 6 is broken, neither the needle nor Combustible_dibujado changes. The first
    // step after the repair draws the current 900.
    EXPECT_EQ(b.vista.agujas[6].size(), 1u);
    EXPECT_EQ(b.m.Combustible_dibujado, 998.5f);
    b.v.Averias_instrumentos[6].Averiado = false;
    b.motor.Paso_agujas();
    EXPECT_EQ(b.vista.agujas[6].back(), 900.0f);
    // The others by their own instruments.
    b.m.Oxigeno = 10.0f;
    b.m.Carga_disponible = 20.0f;
    b.v.Averias_instrumentos[5].Averiado = true;
    b.motor.Paso_agujas();
    // The oxygen needle (4) is still drawn while the damaged charge gauge (5) gets nothing.
    EXPECT_EQ(b.vista.agujas[4].back(), 10.0f);
    EXPECT_TRUE(b.vista.agujas[5].empty());
}

// ---- Position and grounding ----------------------------------------------------------------------------------

TEST(BarcoPosicion, AvanzaSegunElRumboDentroDelMapa) {
    Barco b;
    b.m.Sub_x = 400.0f;
    b.m.Sub_y = 300.0f;
    b.m.Rumbo = 90.0f;
    b.m.Velocidad = 0.16f;
    b.motor.Paso_posicion();
    // At course 90 the boat moves east by its speed. At course 0 from y 2.05 it would reach 1.89,
    // but y is held at 2, and the readouts print whole numbers.
    EXPECT_NEAR(b.m.Sub_x, 400.16f, 1e-4);
    EXPECT_NEAR(b.m.Sub_y, 300.0f, 1e-4);
    b.m.Sub_x = 797.0f;
    b.m.Rumbo = 0.0f;
    b.m.Sub_y = 2.05f;
    b.motor.Paso_posicion();
    EXPECT_EQ(b.m.Sub_y, 2.0f);
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.textos[Etiqueta::E_cx], "797");
    EXPECT_EQ(b.vista.textos[Etiqueta::E_cy], "2");
}

TEST(BarcoPosicion, FondoMarinoSegunElNivelDeLaCelda) {
    // Bottom depth is 38 per level (level 8 is 304, level 2 is 76). Reaching 76 runs the boat
    // aground, which sets the order to 0; 75.9 passes.
    for (auto [profundidad, varado] : {std::pair{76.0f, true}, std::pair{75.9f, false}}) {
        Barco b;
        b.m.Fondo_marino[51][38] = 2;  // the cell of (400..407, 296..303)
        b.m.Sub_x = 401.0f;
        b.m.Sub_y = 300.0f;
        b.m.Profundidad = profundidad;
        b.m.Orden_maquinas = 1;
        b.m.Velocidad = 0.0f;
        b.Pasos();
        b.motor.Paso_rumbo();  // keeps the previous place
        b.m.Profundidad = profundidad;
        b.m.Orden_maquinas = 1;
        b.motor.Paso_posicion();
        EXPECT_EQ(b.m.Orden_maquinas, varado ? 0 : 1) << profundidad;
    }
}

TEST(BarcoPosicion, UnaIslaDevuelveElBarcoAtras) {
    // Moving into the land cell to the east puts the boat back where it was. The order is stopped
    // and the rudder centred, and centring logs the current course.
    Barco b;
    b.m.Fondo_marino[52][38] = 0;  // land just east
    b.m.Sub_x = 407.9f;
    b.m.Sub_y = 300.0f;
    b.m.Rumbo = 90.0f;
    b.m.Orden_maquinas = 5;
    b.motor.Pon_H_timon(2);
    b.v.Texto_impresora.clear();
    b.Pasos();
    b.motor.Paso_rumbo();
    const float rumbo = b.m.Rumbo;
    b.motor.Paso_posicion();
    EXPECT_EQ(b.m.Sub_x, 407.9f);
    EXPECT_EQ(b.m.Sub_y, 300.0f);
    EXPECT_EQ(b.m.Orden_maquinas, 0);
    EXPECT_EQ(b.v.Valor_H_timon, 0);
    EXPECT_EQ(b.Ultima().mid(b.Ultima().indexOf('>') + 1),
              " Se ordena cambiar el rumbo a " + QString::number(static_cast<int>(rumbo)));
}

// ---- Readouts ------------------------------------------------------------------------------------------------

TEST(BarcoIndicadores, ImagenDeVelocidadBrujulaYManometro) {
    Barco b;
    b.vista.velocidades.clear();
    // Speed pictures: order 3 gives 3, −1 gives 6, −2 gives 7 and 0 gives 0. A step with the same
    // order sends nothing.
    for (auto [orden, k] : {std::pair{3, 3}, std::pair{-1, 6}, std::pair{-2, 7}, std::pair{0, 0}}) {
        b.m.Orden_maquinas = static_cast<int16_t>(orden);
        b.motor.Paso_indicadores();
        EXPECT_EQ(b.vista.velocidades.back(), k) << orden;
    }
    const size_t n = b.vista.velocidades.size();
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.velocidades.size(), n) << "only on a change";

    b.m.Rumbo = b.m.Rumbo_dibujado = 90.0f;
    b.m.Demora_vista = b.m.Demora_vista_dibujada = 90.0f;
    const int brujulas = b.vista.brujulas;
    b.m.Rumbo = 90.9f;
    // The compass is redrawn when the course or the view bearing changes by a whole degree: 90.9
    // no, 91 yes. Broken, it keeps Rumbo_dibujado; the first step after the repair redraws it.
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.brujulas, brujulas) << "within the same degree";
    b.m.Rumbo = 91.0f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.brujulas, brujulas + 1);
    b.m.Demora_vista = 200.0f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.brujulas, brujulas + 2) << "the view bearing too";

    // A broken compass stays frozen; after the repair the next whole degree redraws it.
    b.v.Averias_instrumentos[3].Averiado = true;
    const int antes = b.vista.brujulas;
    const float dibujado = b.m.Rumbo_dibujado;
    b.m.Rumbo = dibujado + 20.0f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.brujulas, antes);
    EXPECT_EQ(b.m.Rumbo_dibujado, dibujado);
    b.v.Averias_instrumentos[3].Averiado = false;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.brujulas, antes + 1);
    EXPECT_EQ(b.m.Rumbo_dibujado, dibujado + 20.0f);

    const int manometros = b.vista.manometros;
    // The depth gauge is redrawn on a whole-metre change from Profundidad_previa: 10.9 no, 11.0
    // yes. A broken gauge (instrument 1) is never redrawn.
    b.m.Profundidad_previa = 10.2f;
    b.m.Profundidad = 10.9f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.manometros, manometros);
    b.m.Profundidad = 11.0f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.manometros, manometros + 1);
    b.v.Averias_instrumentos[1].Averiado = true;
    b.m.Profundidad = 30.0f;
    b.motor.Paso_indicadores();
    EXPECT_EQ(b.vista.manometros, manometros + 1);
}

// ---- Batteries -----------------------------------------------------------------------------------------------

TEST(BarcoBaterias, EstadoSegunLaCarga) {
    Barco b;
    // The state follows the charge: above 80 gives 0, above 50 up to 80 gives 1, and 50 or less
    // gives 2.
    const std::pair<float, uint8_t> casos[] = {{80.5f, 0}, {80.0f, 1}, {50.5f, 1}, {50.0f, 2}};
    for (int n = 1; n <= 4; ++n) b.v.Baterias[n].Carga = casos[n - 1].first;
    b.motor.Consumo_baterias();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(b.v.Baterias[n].Estado, casos[n - 1].second) << casos[n - 1].first;
}

TEST(BarcoBaterias, LasAyudasSonPorcentajesEnteros) {
    Barco b;
    b.v.Baterias[1].Carga = 111.0f;
    b.v.Baterias[2].Carga = 0.0f;
    b.v.Baterias[3].Carga = 80.0f;
    b.motor.Consumo_baterias();
    // The tooltip is the charge as a whole percentage of 111: 80 / 111 is 72.07, shown as 72 %.
    EXPECT_EQ(b.vista.tooltips_bateria[1], "100 %");
    EXPECT_EQ(b.vista.tooltips_bateria[2], "0 %");
    EXPECT_EQ(b.vista.tooltips_bateria[3], "72 %");
}

TEST(BarcoBaterias, UnaBateriaBajaEnCargaDejaElTotalYVuelveLlena) {
    Barco b;
    b.Pasos();
    b.v.Baterias[4].Carga = 40.0f;
    // A low battery clicked goes to recharging (state 3) and is left out of the total from the
    // next step. At 0.2 a minute, 40 → 111 takes 355 minutes, after which it returns to state 0
    // full and the total comes back to 999.
    b.motor.Consumo_baterias();
    EXPECT_EQ(b.v.Baterias[4].Estado, 2);
    EXPECT_FLOAT_EQ(b.v.Carga_total, 8 * 111.0f + 40.0f);
    b.motor.B_bateria_Click(4);
    EXPECT_EQ(b.v.Baterias[4].Estado, 3);
    b.motor.Consumo_baterias();
    EXPECT_FLOAT_EQ(b.v.Carga_total, 8 * 111.0f) << "40 off the total at the next step";
    // 0.2 a game minute: full after just over 355 minutes (0.08 a step).
    int pasos = 1;
    while (b.v.Baterias[4].Estado == 3 && pasos < 10000) {
        b.motor.Consumo_baterias();
        ++pasos;
    }
    const float minutos = pasos * 0.08f;
    EXPECT_GT(minutos, 355.0f);
    EXPECT_LT(minutos, 356.0f);
    EXPECT_EQ(b.v.Baterias[4].Carga, 111.0f);
    EXPECT_EQ(b.v.Baterias[4].Estado, 0);
    b.motor.Consumo_baterias();
    EXPECT_FLOAT_EQ(b.v.Carga_total, 999.0f);
}

TEST(BarcoBaterias, ClicsQueNoHacenNada) {
    // Clicks change nothing on a battery in state 0 or 1, or on a low one when there is 78 of
    // water or the controls are blocked.
    Barco b;
    b.v.Baterias[1].Estado = 0;
    b.v.Baterias[2].Estado = 1;
    b.v.Baterias[3].Estado = 2;
    b.motor.B_bateria_Click(1);
    b.motor.B_bateria_Click(2);
    EXPECT_EQ(b.v.Baterias[1].Estado, 0);
    EXPECT_EQ(b.v.Baterias[2].Estado, 1);
    b.m.Agua_a_bordo = 78.0f;
    b.motor.B_bateria_Click(3);
    EXPECT_EQ(b.v.Baterias[3].Estado, 2);
    b.m.Agua_a_bordo = 0.0f;
    b.m.Mandos_bloqueados = true;
    b.motor.B_bateria_Click(3);
    EXPECT_EQ(b.v.Baterias[3].Estado, 2);
}

TEST(BarcoBaterias, ArrancarElDieselDesgastaUnaVezCadaBateriaEnServicio) {
    Barco b;
    b.v.Baterias[5].Carga = 40.0f;
    b.v.Baterias[5].Estado = 3;
    // On electric, surfaced: the engine label starts the diesel.
    b.m.Tipo_maquinas = 2;
    // Starting the diesel marks every battery in service for one wear, leaving the recharging
    // battery 5 marked as already worn. The first charging step then takes 11 from each of the
    // others, and the next step takes nothing.
    b.motor.L_maquinas_Click();
    EXPECT_EQ(b.m.Tipo_maquinas, 1);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(b.v.Baterias[n].Desgaste_aplicado, n == 5) << n;
    b.Relleno(0.99f);  // the largest wear, 11
    b.Pasos();
    b.m.Carga_permitida = true;
    b.motor.Consumo_baterias();
    for (int n = 1; n <= 9; ++n) {
        if (n == 5) {
            EXPECT_GT(b.v.Baterias[n].Carga, 40.0f) << "a recharging battery is spared";
        } else {
            EXPECT_EQ(b.v.Baterias[n].Carga, 100.0f) << n;
        }
    }
    b.motor.Consumo_baterias();
    EXPECT_EQ(b.v.Baterias[1].Carga, 100.0f) << "once per diesel run";
}

TEST(BarcoBaterias, DesgasteDeCuatroAOnce) {
    // The wear drawn runs from 4 at a draw of 0 to 11 at 0.99.
    for (auto [sorteo, desgaste] : {std::pair{0.0f, 4.0f}, std::pair{0.99f, 11.0f}}) {
        Barco b;
        b.v.Baterias[1].Desgaste_aplicado = false;
        b.m.Carga_permitida = true;
        b.Relleno(sorteo);
        b.motor.Consumo_baterias();
        EXPECT_EQ(b.v.Baterias[1].Carga, 111.0f - desgaste);
    }
}

TEST(BarcoBaterias, LaInundacionLoVaciaTodo) {
    Barco b;
    b.v.Baterias[2].Estado = 3;
    b.v.Baterias[2].Carga = 60.0f;
    // 78 of water empties the total at once and drops the recharging battery to low. That
    // battery's own charge clears only on the next step, after which every battery is at 0, and
    // the available charge follows it to 0.
    b.m.Agua_a_bordo = 78.0f;
    b.Pasos();
    b.motor.Consumo_baterias();
    EXPECT_EQ(b.v.Carga_total, 0.0f);
    EXPECT_EQ(b.v.Baterias[2].Estado, 2) << "the recharging one drops to low";
    EXPECT_EQ(b.vista.tooltips_bateria[1], "0 %");
    // The recharging one still took this step's gain after being emptied; the next step empties it.
    b.motor.Consumo_baterias();
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(b.v.Baterias[n].Carga, 0.0f);
        EXPECT_EQ(b.v.Baterias[n].Estado, 2) << n;
    }
    b.m.Carga_disponible = 500.0f;
    b.Pasos();
    b.motor.Paso_baterias();
    EXPECT_EQ(b.m.Carga_disponible, 0.0f);
}

TEST(BarcoBaterias, AmperimetroSoloEnLaPantallaDeBateriasMientrasFunciona) {
    // The ammeter is drawn only on the batteries screen, and only while instrument 5 works.
    Barco b;
    b.m.Pantalla_actual = Pantalla_mapa;
    b.motor.Consumo_baterias();
    EXPECT_TRUE(b.vista.amperimetros.empty());
    b.m.Pantalla_actual = Pantalla_baterias;
    b.m.Carga_disponible = 700.0f;
    b.motor.Consumo_baterias();
    ASSERT_EQ(b.vista.amperimetros.size(), 1u);
    EXPECT_EQ(b.vista.amperimetros[0], std::make_pair(999.0f, 700.0f));
    b.v.Averias_instrumentos[5].Averiado = true;
    b.motor.Consumo_baterias();
    EXPECT_EQ(b.vista.amperimetros.size(), 1u);
}

// ---- Dangers -------------------------------------------------------------------------------------------------

namespace {

struct CasoPeligro {
    const char* nombre;
    float agua;
    uint8_t bomba;
    bool manual;
    uint8_t averias;
    float profundidad;
    // A null pointer means the case expects no warning and no printed line.
    const char* linea;  // nullptr: no warning
};

}  // namespace

TEST(BarcoPeligros, ElUmbralDeCadaPeligro) {
    // The tested limits: the pump off with no manual pump at 5 of water, 7 damages, water above 78
    // and depth above 266 each raise Peligro and print exactly one line.
    const CasoPeligro casos[] = {
        {"pump off", 5.0f, 0, false, 0, 0.0f, " Peligro, no achicamos agua"},
        {"manual pump", 5.0f, 0, true, 0, 0.0f, nullptr},
        {"pumping", 5.0f, 2, false, 0, 0.0f, nullptr},
        {"seven damaged", 0.0f, 0, false, 7, 0.0f, " Peligro, estamos a punto de sucumbir"},
        {"six damaged", 0.0f, 0, false, 6, 0.0f, nullptr},
        {"water 78", 78.0f, 3, false, 0, 0.0f, nullptr},
        {"water 78.01", 78.01f, 3, false, 0, 0.0f, " Peligro, nos vamos a ahogar"},
        {"depth 266", 0.0f, 0, false, 0, 266.0f, nullptr},
        {"depth 266.5", 0.0f, 0, false, 0, 266.5f, " Estamos a excesiva profundidad"},
    };
    for (const CasoPeligro& c : casos) {
        Barco b;
        b.m.Agua_a_bordo = c.agua;
        b.m.Nivel_bomba = c.bomba;
        b.m.Bomba_manual = c.manual;
        b.m.Num_averias = c.averias;
        b.m.Profundidad = c.profundidad;
        b.motor.Paso_peligros();
        EXPECT_EQ(b.m.Peligro, c.linea != nullptr) << c.nombre;
        EXPECT_EQ(b.v.Texto_impresora.size(), c.linea ? 1 : 0) << c.nombre;
        if (c.linea) {
            EXPECT_TRUE(b.Ultima().endsWith(c.linea)) << c.nombre;
        }
    }
}

TEST(BarcoPeligros, MensajesYHablantes) {
    // With all four dangers at once, message slots 47 to 50 are filled with speakers alternating
    // 1, 2, 1, 2, and four lines are printed.
    Barco b;
    b.m.Agua_a_bordo = 80.0f;
    b.m.Nivel_bomba = 0;
    b.m.Num_averias = 7;
    b.m.Profundidad = 270.0f;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.m.Codigos_mensajes[47], 1);
    EXPECT_EQ(b.m.Codigos_mensajes[48], 2);
    EXPECT_EQ(b.m.Codigos_mensajes[49], 1);
    EXPECT_EQ(b.m.Codigos_mensajes[50], 2);
    EXPECT_EQ(b.m.Cola_mensajes[47], "¡¡PELIGRO!!   CAPITAN,NO ESTAMOS ACHICANDO AGUA");
    EXPECT_EQ(b.v.Texto_impresora.size(), 4);
}

TEST(BarcoPeligros, SeAnunciaOtraVezAlVolverYEnElMinuto59) {
    // A danger is printed once while it lasts. Within minute 59 it is printed once more: the first
    // step there only re-arms it, and the next step prints. It is printed again after the danger
    // ends and comes back.
    Barco b;
    b.m.Profundidad = 270.0f;
    b.m.Minutos = 40;
    b.motor.Paso_peligros();
    b.motor.Paso_peligros();
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 1);
    b.m.Minutos = 59;
    b.motor.Paso_peligros();  // re-armed after its own check
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 1);
    b.motor.Paso_peligros();
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 2) << "again at 59";
    b.motor.Paso_peligros();
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 2) << "once within the minute";
    b.m.Minutos = 10;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 2);
    // Ends and comes back: announced again.
    b.m.Profundidad = 100.0f;
    b.motor.Paso_peligros();
    b.m.Profundidad = 270.0f;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.Lineas(" Estamos a excesiva profundidad"), 3);
}

TEST(BarcoPeligros, LaVentanaDestellaSoloMientrasDuraUnPeligro) {
    // While a danger lasts, the window alternates magenta and the form colour by Fada_parpadeo.
    // Once the danger ends, the next step restores the form colour even in the magenta phase.
    Barco b;
    b.m.Color_formulario = RGB(212, 208, 200);
    b.m.Num_averias = 7;
    b.m.Fase_parpadeo = true;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.vista.color_ventana, RGB(255, 0, 255));
    b.m.Fase_parpadeo = false;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.vista.color_ventana, RGB(212, 208, 200));
    b.m.Fase_parpadeo = true;
    b.m.Num_averias = 0;
    b.motor.Paso_peligros();
    EXPECT_EQ(b.vista.color_ventana, RGB(212, 208, 200)) << "stops the tick after";
}

// ---- Loss ----------------------------------------------------------------------------------------------------

TEST(BarcoPerdida, LimitesDeAguaYDaños) {
    struct Caso {
        float agua;
        uint8_t averias;
        bool perdido;
    };
    // The boat is lost with water above 88 or with 8 damages, and the loss shows one message box.
    for (const Caso& c : {Caso{88.0f, 0, false}, Caso{88.01f, 0, true}, Caso{0.0f, 7, false}, Caso{0.0f, 8, true}}) {
        Barco b;
        b.m.Agua_a_bordo = c.agua;
        b.m.Num_averias = c.averias;
        b.motor.Paso_perdida();
        EXPECT_EQ(b.vista.cajas.size(), c.perdido ? 1u : 0u) << c.agua << " " << int(c.averias);
    }
}

TEST(BarcoPerdida, NingunTorpedoYDemasiadoPocasDivisas) {
    // With no torpedoes aboard, fewer than 26000 divisas lose the boat; with torpedoes, 0 divisas
    // does not.
    for (auto [divisas, perdido] : {std::pair{25999, true}, std::pair{26000, false}}) {
        Barco b;
        b.v.Torpedos_a_bordo = 0;
        b.m.Divisas = divisas;
        b.motor.Paso_sin_torpedos();
        EXPECT_EQ(b.m.Submarino_perdido, perdido) << divisas;
    }
    Barco b;
    b.m.Divisas = 0;
    b.motor.Paso_sin_torpedos();
    EXPECT_FALSE(b.m.Submarino_perdido) << "torpedoes aboard";
}

TEST(BarcoPerdida, SecuenciaYUnaPartidaNueva) {
    Barco b;
    // At 290 m a tick loses the boat. The distress picture is shown with a 1000 wait while the
    // controls are blocked, the sonar screen comes back, and a message box appears. The controls
    // are then unblocked, the pause label is set, and a new start is left pending.
    b.m.Pantalla_actual = Pantalla_sonar;
    b.m.Profundidad = 290.0f;
    b.m.En_inmersion = true;
    b.m.Tipo_maquinas = 2;
    b.motor.Pon_H_burbuja(0);
    bool bloqueado_en_espera = false;
    b.vista.durante_espera = [&] { bloqueado_en_espera = b.m.Mandos_bloqueados; };
    b.Tick();
    EXPECT_EQ(b.vista.imagenes.back(), Imagen::Imagen_Socorro);
    EXPECT_EQ(b.vista.pantallas.back(), Pantalla_sonar) << "back to the screen that was up";
    EXPECT_EQ(b.vista.esperas.back(), 1000);
    EXPECT_TRUE(bloqueado_en_espera);
    ASSERT_EQ(b.vista.cajas.size(), 1u);
    EXPECT_EQ(b.vista.cajas[0].texto, "Capitan su submarino ha sido destruido");
    EXPECT_EQ(b.vista.cajas[0].titulo, "HUNDIMIENTO");
    EXPECT_EQ(b.vista.cajas[0].estilo, plataforma::vbOKOnly);
    EXPECT_TRUE(b.m.Inicio_pendiente);
    EXPECT_FALSE(b.m.Mandos_bloqueados);
    EXPECT_EQ(b.vista.pausa, "Pausa");
    EXPECT_TRUE(b.m.Submarino_perdido);

    // The next tick starts a game.
    b.vista.durante_espera = nullptr;
    b.vista.respuestas.push_back("5");
    // The answer "5" is taken by the pending start on the next tick, which resets the boat to the
    // surface.
    b.Tick();
    EXPECT_FALSE(b.m.Submarino_perdido);
    EXPECT_FALSE(b.m.Inicio_pendiente);
    EXPECT_EQ(b.m.Profundidad, 0.0f);
}

// ---- Controls ------------------------------------------------------------------------------------------------

TEST(BarcoMandos, PasosDeLaOrdenDeMaquinas) {
    Barco b;
    // Orders run from −2 to 5. A click at either limit keeps the order but still logs it, so there
    // are two lines for −2.
    b.m.Orden_maquinas = -1;
    b.motor.B_Bajar_Click();
    EXPECT_EQ(b.m.Orden_maquinas, -2);
    b.motor.B_Bajar_Click();
    EXPECT_EQ(b.m.Orden_maquinas, -2);
    EXPECT_EQ(b.Lineas(" Se ordena el paso a -2"), 2) << "at the limit too";
    b.m.Orden_maquinas = 5;
    b.motor.B_subir_Click();
    EXPECT_EQ(b.m.Orden_maquinas, 5);
    EXPECT_TRUE(b.Ultima().endsWith(" Se ordena el paso a 5"));
    b.m.Orden_maquinas = 0;
    b.motor.B_subir_Click();
    EXPECT_EQ(b.m.Orden_maquinas, 1);
}

TEST(BarcoMandos, OrdenDeMaquinasRechazada) {
    // Engine damage (Averias[8]) rejects both order buttons silently. Blocked controls reject the
    // order, the periscope button and time compression.
    Barco b;
    b.v.Averias[8].Averiado = true;
    b.motor.B_subir_Click();
    b.motor.B_Bajar_Click();
    EXPECT_EQ(b.m.Orden_maquinas, 0);
    EXPECT_TRUE(b.v.Texto_impresora.isEmpty()) << "nothing logged";
    b.v.Averias[8].Averiado = false;
    b.m.Mandos_bloqueados = true;
    b.motor.B_subir_Click();
    b.motor.B_Perisco_Click();
    b.motor.B_retardar_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.m.Orden_maquinas, 0);
    EXPECT_FALSE(b.m.Orden_periscopio);
    EXPECT_EQ(b.m.Compresion_tiempo, 1);
    EXPECT_TRUE(b.v.Texto_impresora.isEmpty());
}

TEST(BarcoMandos, TimonesDeProfundidad) {
    Barco b;
    // Each change of the planes logs a line and relabels them: up in black, down in red. Setting 0
    // relabels but logs nothing, the same value again does nothing, and the planes still work
    // while the controls are blocked.
    b.motor.Pon_H_burbuja(-2);
    b.v.Texto_impresora.clear();
    b.motor.Pon_H_burbuja(-3);
    EXPECT_EQ(b.Ultima().mid(b.Ultima().indexOf('>') + 1), " Se ordena emerger a + 3");
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "EMERGIENDO");
    EXPECT_EQ(b.vista.colores[Etiqueta::Label_burbuja].first, RGB(0, 0, 0));
    b.motor.Pon_H_burbuja(0);
    EXPECT_EQ(b.v.Texto_impresora.size(), 1) << "level: no line";
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "NIVELADO");
    b.motor.Pon_H_burbuja(5);
    EXPECT_EQ(b.Ultima().mid(b.Ultima().indexOf('>') + 1), " Se ordena inmersión a - 5");
    EXPECT_EQ(b.vista.colores[Etiqueta::Label_burbuja].first, RGB(255, 0, 0));
    b.motor.Pon_H_burbuja(5);
    EXPECT_EQ(b.v.Texto_impresora.size(), 2) << "the same value runs nothing";
    // Blocked controls do not stop the planes.
    b.m.Mandos_bloqueados = true;
    b.motor.Pon_H_burbuja(1);
    EXPECT_EQ(b.v.Texto_impresora.size(), 3);
}

TEST(BarcoMandos, ElTimonAnotaElRumboAlCentrarse) {
    Barco b;
    b.m.Rumbo = 135.7f;
    // Turning the rudder logs nothing; centring it logs the course truncated to whole degrees
    // (135.7 gives 135, 360 stays 360).
    b.motor.Pon_H_timon(2);
    EXPECT_TRUE(b.v.Texto_impresora.isEmpty());
    b.motor.Pon_H_timon(0);
    EXPECT_EQ(b.Ultima().mid(b.Ultima().indexOf('>') + 1), " Se ordena cambiar el rumbo a 135");
    b.m.Rumbo = 360.0f;
    b.motor.Pon_H_timon(-1);
    b.motor.Pon_H_timon(0);
    EXPECT_TRUE(b.Ultima().endsWith(" Se ordena cambiar el rumbo a 360"));
}

TEST(BarcoMandos, EtiquetaDeMaquinas) {
    Barco b;
    b.m.Profundidad = 40.0f;
    // Diesel to electric works at any depth. Electric to diesel works only at 0 m and also while
    // the controls are blocked, and it leaves every battery's wear flag clear.
    b.motor.L_maquinas_Click();  // diesel to electric at any depth
    EXPECT_EQ(b.m.Tipo_maquinas, 2);
    EXPECT_TRUE(b.m.Cambio_maquinas);
    EXPECT_TRUE(b.Ultima().endsWith(" Se arrancan los motores eléctricos"));
    b.m.Cambio_maquinas = false;
    b.v.Texto_impresora.clear();
    b.m.Profundidad = 0.5f;
    b.motor.L_maquinas_Click();
    EXPECT_EQ(b.m.Tipo_maquinas, 2) << "submerged: ignored";
    EXPECT_FALSE(b.m.Cambio_maquinas);
    EXPECT_TRUE(b.v.Texto_impresora.isEmpty());
    b.m.Profundidad = 0.0f;
    b.m.Mandos_bloqueados = true;  // works while blocked
    b.motor.L_maquinas_Click();
    EXPECT_EQ(b.m.Tipo_maquinas, 1);
    EXPECT_EQ(b.vista.textos[Etiqueta::L_maquinas], "DIESEL");
    EXPECT_EQ(b.vista.colores[Etiqueta::L_maquinas], std::make_pair(RGB(0, 0, 0), RGB(0, 255, 0)));
    EXPECT_TRUE(b.Ultima().endsWith(" Se arrancan los motores diesel"));
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(b.v.Baterias[n].Desgaste_aplicado);
}

TEST(BarcoMandos, LaImagenDelCambioDeMaquinasVuelveAlPeriscopio) {
    Barco b;
    // Dived to periscope depth on the diesel, where the periscope's view has to rise unless it was left up.
    b.m.Profundidad = 10.0f;
    b.m.En_inmersion = true;
    b.m.En_superficie = false;
    b.motor.Entra_pantalla(Pantalla_periscopio);
    b.m.Tipo_maquinas = 1;
    b.motor.L_maquinas_Click();
    bool alzado_al_volver = false;
    b.vista.durante_espera = [&] { alzado_al_volver = b.m.Periscopio_alzado; };
    b.Tick();
    EXPECT_EQ(b.vista.imagenes, std::vector<Imagen>{Imagen::Imagen_Cambia});
    EXPECT_FALSE(alzado_al_volver);
    EXPECT_EQ(b.m.Horizonte_periscopio, 101) << "the view comes back without the raising picture";
    EXPECT_EQ(b.vista.pantallas.back(), Pantalla_periscopio);
}

TEST(BarcoMandos, CompresionDelTiempo) {
    Barco b;
    // Button 2 raises the compression up to 10 but not while an enemy is near; button 4 changes
    // nothing, and button 1 resets it to 1.
    b.m.Compresion_tiempo = 9;
    b.motor.B_retardar_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.m.Compresion_tiempo, 10);
    b.motor.B_retardar_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.m.Compresion_tiempo, 10) << "stays at 10";
    EXPECT_EQ(b.vista.textos[Etiqueta::L_retardo], "10");
    b.m.Compresion_tiempo = 4;
    b.m.Enemigo_cerca = true;
    b.motor.B_retardar_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.m.Compresion_tiempo, 4);
    EXPECT_TRUE(b.m.Enemigo_cerca) << "unchanged";
    b.motor.B_retardar_MouseDown(4, 0, 0, 0);
    EXPECT_EQ(b.m.Compresion_tiempo, 4);
    b.motor.B_retardar_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(b.m.Compresion_tiempo, 1);
    EXPECT_EQ(b.vista.textos[Etiqueta::L_retardo], "1");
}

TEST(BarcoMandos, BotonDelPeriscopioDosVeces) {
    Barco b;
    // The periscope button pressed twice logs twice, cancels the order and levels the planes.
    b.motor.Pon_H_burbuja(3);
    b.v.Texto_impresora.clear();
    b.motor.B_Perisco_Click();
    b.motor.B_Perisco_Click();
    EXPECT_EQ(b.Lineas(" Se ordena profundidad de periscopio"), 2);
    EXPECT_FALSE(b.m.Orden_periscopio);
    EXPECT_EQ(b.v.Valor_H_burbuja, 0) << "planes level";
    EXPECT_EQ(b.vista.textos[Etiqueta::Label_burbuja], "NIVELADO");
}
