// The sensors, headless: the radar and hydrophone scope with its announcements, the radar button, and the
// active sonar's sampling and button.
#include "vista_falsa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace prueba_simulador;
using plataforma::RGB;

namespace {

const Color Blanco = RGB(255, 255, 255);
const Color Amarillo = RGB(255, 255, 0);
const Color Rojo = RGB(255, 0, 0);

// An engine with no ship near, a boat on the surface and a tick of compression 1.
struct Sensores : Banco {
    // Every slot up to Max_enemigos sits at 500, far outside any sensor range, so only ships moved
    // with barco count. Texto_hora "9 :" with Minutos 5 gives the printer stamp "<9 :05>" checked
    // below.
    Sensores() {
        Modulo_K5193& m = motor.m;
        Ventana_K5193& v = motor.v;
        m.Compresion_tiempo = 1;
        v.Paso_tiempo = 0.08f;
        m.Radar_activo = true;
        m.Sin_contacto_radar = true;
        m.Sin_contacto_hidrofono = true;
        m.Profundidad = 0.0f;
        v.Num_enemigos = 3;
        for (int i = 1; i <= Max_enemigos; ++i) {
            v.Enemigos[i].Distancia_sub = 500.0f;
            v.Enemigos[i].Puntos = 6;
            v.Enemigos[i].Nudos = 10;
            v.Aviones_enemigos[i].Distancia_sub = 500.0f;
        }
        m.Reloj = 545.0f;
        m.Texto_hora = QStringLiteral("9 :");
        m.Minutos = 5;
    }

    // Places ship i at a distance and a bearing relative to the boat, and returns it so a test can
    // chain one more field.
    Unidad_enemiga& barco(int i, float distancia, float demora) {
        Unidad_enemiga& e = motor.v.Enemigos[i];
        e.Distancia_sub = distancia;
        e.Demora_relativa = demora;
        return e;
    }

    void paso() { motor.Paso_sensores(); }

    // Filters the recorded scope strokes by kind. In these tests 'L' is the sweep line, 'C' a
    // circle with its radius in x2, and 'P' a point.
    std::vector<VistaFalsa::Trazo_radar> trazos(char tipo) const {
        std::vector<VistaFalsa::Trazo_radar> r;
        for (const auto& t : vista.radar)
            if (t.tipo == tipo) r.push_back(t);
        return r;
    }
    // The blips: circles of radius 1 (ships, torpedoes).
    std::vector<VistaFalsa::Trazo_radar> blips() const {
        std::vector<VistaFalsa::Trazo_radar> r;
        for (const auto& t : trazos('C'))
            if (t.x2 == 1.0f) r.push_back(t);
        return r;
    }

    // The crew messages waiting, oldest first.
    QStringList mensajes() const {
        QStringList r;
        for (int i = 1; i <= Tam_cola; ++i)
            if (!motor.m.Cola_mensajes[i].isEmpty()) r << motor.m.Cola_mensajes[i];
        return r;
    }
};

}  // namespace

// ---- Radar -------------------------------------------------------------------------------------------------------

TEST(SensoresRadar, FuncionaHastaProfundidad6) {
    struct Caso {
        float profundidad;
        bool ve;
    };
    // The radar works shallower than 6: 5.9 sees and 6.0 does not. The scope is still cleared at
    // each depth.
    for (const Caso c : {Caso{0.0f, true}, Caso{5.9f, true}, Caso{6.0f, false}, Caso{40.0f, false}}) {
        SCOPED_TRACE(c.profundidad);
        Sensores s;
        s.motor.m.Profundidad = c.profundidad;
        s.barco(1, 50.0f, 0.0f);
        s.paso();
        EXPECT_EQ(s.vista.limpiezas_radar, 1) << "the scope is cleared every tick";
        EXPECT_EQ(s.vista.radar.empty(), !c.ve);
        EXPECT_EQ(s.motor.m.Contacto_radar, c.ve);
        EXPECT_EQ(s.mensajes().size(), c.ve ? 1 : 0);
    }
}

// The scope centre is (40, 40) and the scale is 0.433 pixels per unit: 89.9 × 0.433 = 38.9267. A
// range of exactly 90 is out. Bearing 90 draws to the right and 180 straight down. Blips come in
// ship order, 1 then 3.
TEST(SensoresRadar, UnBlipA89_9QuedaEnElRadio38_9) {
    Sensores s;
    s.barco(1, 89.9f, 90.0f);
    s.barco(2, 90.0f, 0.0f);  // out of range
    s.barco(3, 40.0f, 180.0f);
    s.paso();
    const auto b = s.blips();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0].x, 40.0f + 38.9267f, 1e-3);
    EXPECT_NEAR(b[0].y, 40.0f, 1e-3);
    EXPECT_EQ(b[0].color, Blanco);
    EXPECT_NEAR(b[1].x, 40.0f, 1e-3);
    EXPECT_NEAR(b[1].y, 40.0f + 40.0f * 0.433f, 1e-3) << "heading-up: astern is down";
}

TEST(SensoresRadar, ElBarridoGiraYElAnilloRojoSoloEntre0Y50Grados) {
    struct Caso {
        float barrido_previo;
        float barrido;
        bool anillo;
    };
    // 16 degrees a tick at compression 1.
    for (const Caso c : {Caso{0.0f, 16.0f, true}, Caso{33.0f, 49.0f, true}, Caso{34.5f, 50.5f, false},
                         Caso{200.0f, 216.0f, false}, Caso{350.0f, 6.0f, true}, Caso{340.0f, 356.0f, false}}) {
        SCOPED_TRACE(c.barrido_previo);
        Sensores s;
        s.motor.m.Barrido_radar = c.barrido_previo;
        s.paso();
        EXPECT_NEAR(s.motor.m.Barrido_radar, c.barrido, 1e-3);
        const auto lineas = s.trazos('L');
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_EQ(lineas[0].color, Amarillo);
        EXPECT_NEAR(lineas[0].x2, 40.0f + 39.0f * std::sin(c.barrido * 3.14159265f / 180.0f), 1e-3);
        EXPECT_NEAR(lineas[0].y2, 40.0f - 39.0f * std::cos(c.barrido * 3.14159265f / 180.0f), 1e-3);
        const auto circulos = s.trazos('C');
        const bool rojo = !circulos.empty() && circulos[0].color == Rojo && circulos[0].x2 == 19.0f;
        EXPECT_EQ(rojo, c.anillo);
    }
}

TEST(SensoresRadar, QueMuestraElRadar) {
    Sensores s;
    Ventana_K5193& v = s.motor.v;
    // A ship with no Puntos still shows while Tiempo_hundimiento is above 0, and disappears at 0.
    // Zero knots does not hide a ship from the radar.
    s.barco(1, 30.0f, 0.0f).Puntos = 0;  // sinking: still shows
    v.Enemigos[1].Tiempo_hundimiento = 2.0f;
    s.barco(2, 30.0f, 90.0f).Puntos = 0;  // sunk: gone
    v.Enemigos[2].Tiempo_hundimiento = 0.0f;
    s.barco(3, 30.0f, 270.0f).Nudos = 0;  // anchored: the radar sees it
    v.Aviones_enemigos[1] = Unidad_enemiga{};
    v.Aviones_enemigos[1].Avion_activo = true;
    // Estado_avion 1 is drawn as a point. Estado_avion 0 is not drawn, even though the slot is
    // marked active.
    v.Aviones_enemigos[1].Estado_avion = 1;
    v.Aviones_enemigos[1].Distancia_sub = 10.0f;
    v.Aviones_enemigos[2].Avion_activo = true;  // still on board
    v.Aviones_enemigos[2].Estado_avion = 0;
    v.Aviones_enemigos[2].Distancia_sub = 10.0f;
    s.motor.m.Abastecedor_presente = true;
    s.motor.m.Abastecedor_distancia = 19.9f;
    s.motor.m.Abastecedor_marcacion = 180.0f;
    s.paso();
    EXPECT_EQ(s.blips().size(), 2u);
    const auto puntos = s.trazos('P');
    // The aircraft at 10 ahead lands at y = 40 - 4.33. The supplier at 19.9 astern lands at y = 40
    // + 8.6167.
    ASSERT_EQ(puntos.size(), 2u) << "the patrolling aircraft and the supplier";
    EXPECT_NEAR(puntos[0].y, 40.0f - 10.0f * 0.433f, 1e-3);
    EXPECT_NEAR(puntos[1].y, 40.0f + 19.9f * 0.433f, 1e-3);

    // At 20 the supplier is neither drawn nor counted as a radar contact.
    Sensores t;
    t.motor.m.Abastecedor_presente = true;
    t.motor.m.Abastecedor_distancia = 20.0f;
    t.paso();
    EXPECT_TRUE(t.trazos('P').empty());
    EXPECT_FALSE(t.motor.m.Contacto_radar);
}

// Two ships entering range give a single announcement, with code 2, and one printer line. Only
// that first appearance resets compression to 1.
TEST(SensoresRadar, DosContactosUnAvisoYLaCompresionVuelveA1SoloAlAparecer) {
    Sensores s;
    s.motor.m.Compresion_tiempo = 6;
    s.barco(1, 50.0f, 10.0f);
    s.barco(2, 60.0f, 20.0f);
    s.paso();
    EXPECT_EQ(s.mensajes(), QStringList{"ATENCION CAPITAN,CONTACTO POR RADAR"});
    EXPECT_EQ(s.motor.m.Codigos_mensajes[Tam_cola], 2);
    EXPECT_EQ(s.motor.v.Texto_impresora, QStringList{"<9 :05> Contacto por radar"});
    EXPECT_EQ(s.motor.m.Compresion_tiempo, 1);
    EXPECT_EQ(s.vista.textos[Etiqueta::L_retardo], "1");
    EXPECT_TRUE(s.motor.m.Contacto_radar);
    EXPECT_FALSE(s.motor.m.Sin_contacto_radar);

    // Still there: nothing more is said.
    s.motor.m.Compresion_tiempo = 6;
    s.paso();
    EXPECT_EQ(s.mensajes().size(), 1);
    EXPECT_EQ(s.motor.m.Compresion_tiempo, 6);

    // Both gone: the loss is said once and leaves the compression alone.
    s.barco(1, 95.0f, 0.0f);
    s.barco(2, 95.0f, 0.0f);
    s.vista.textos.clear();
    s.paso();
    s.paso();
    EXPECT_EQ(s.mensajes(),
              (QStringList{"ATENCION CAPITAN,CONTACTO POR RADAR", "ATENCION CAPITAN,SIN CONTACTO RADAR"}));
    EXPECT_EQ(s.motor.v.Texto_impresora.last(), "<9 :05> Se pierde el contacto por radar ");
    EXPECT_EQ(s.motor.m.Compresion_tiempo, 6);
    EXPECT_EQ(s.vista.textos.count(Etiqueta::L_retardo), 0u);
    EXPECT_TRUE(s.motor.m.Sin_contacto_radar);
    EXPECT_FALSE(s.motor.m.Contacto_radar);
}

// Damage to Averias[3] or a depth of 6 clears the scope and drops the contact to "no contact"
// without queueing a loss message.
TEST(SensoresRadar, AveriadoOSumergidoPierdeElContactoEnSilencio) {
    for (bool averiado : {true, false}) {
        Sensores s;
        s.barco(1, 50.0f, 0.0f);
        s.paso();
        ASSERT_TRUE(s.motor.m.Contacto_radar);
        if (averiado)
            s.motor.v.Averias[3].Averiado = true;
        else
            s.motor.m.Profundidad = 6.0f;
        s.paso();
        EXPECT_TRUE(s.vista.radar.empty());
        EXPECT_FALSE(s.motor.m.Contacto_radar);
        EXPECT_TRUE(s.motor.m.Sin_contacto_radar);
        EXPECT_EQ(s.mensajes().size(), 1) << "no loss is announced";
    }
}

TEST(SensoresRadar, ElBotonCambiaDeModoYSuImagen) {
    struct Caso {
        float profundidad;
        Imagen_boton apagado;
    };
    // Turning the radar off shows the lookout image at the surface and the hydrophone image at any
    // depth above 0, here 0.5. A click only changes mode and image. Drawing waits for
    // Paso_sensores. Mandos_bloqueados makes the click do nothing.
    for (const Caso c : {Caso{0.0f, Imagen_boton::M_serviola}, Caso{0.5f, Imagen_boton::M_hidrofon}}) {
        Sensores s;
        s.motor.m.Profundidad = c.profundidad;
        s.motor.B_radar_Click();
        EXPECT_FALSE(s.motor.m.Radar_activo);
        EXPECT_EQ(s.vista.imagenes_boton[Boton::B_radar], c.apagado);
        s.motor.B_radar_Click();
        EXPECT_TRUE(s.motor.m.Radar_activo);
        EXPECT_EQ(s.vista.imagenes_boton[Boton::B_radar], Imagen_boton::M_radar);
        EXPECT_TRUE(s.vista.radar.empty()) << "the scope waits for the next tick";

        s.motor.m.Mandos_bloqueados = true;
        s.motor.B_radar_Click();
        EXPECT_TRUE(s.motor.m.Radar_activo) << "ignored during a wait";
    }
}

// At depth 4 the radar still works, and turning it off hands over to the hydrophones. They
// announce their own contact with code 6, while the radar contact is dropped without a loss
// message.
TEST(SensoresRadar, ApagarloNoAnunciaPerdidaYLosHidrofonosAnuncianDeNuevo) {
    Sensores s;
    s.motor.m.Profundidad = 4.0f;
    s.barco(1, 40.0f, 0.0f);
    s.paso();
    ASSERT_TRUE(s.motor.m.Contacto_radar);
    s.motor.B_radar_Click();
    s.paso();
    EXPECT_EQ(s.mensajes(),
              (QStringList{"ATENCION CAPITAN,CONTACTO POR RADAR", "ATENCION CAPITAN,CONTACTO HIDROFONICO"}));
    EXPECT_EQ(s.motor.m.Codigos_mensajes[Tam_cola], 6);
    EXPECT_EQ(s.motor.v.Texto_impresora.last(), "<9 :05> Contacto hidrofónico");
    EXPECT_FALSE(s.motor.m.Contacto_radar);
    EXPECT_TRUE(s.motor.m.Sin_contacto_radar);
    EXPECT_TRUE(s.motor.m.Contacto_hidrofono);

    // And back to the radar: the hydrophone contact is forgotten silently, the radar announces again.
    s.motor.B_radar_Click();
    s.paso();
    EXPECT_EQ(s.mensajes().size(), 3);
    EXPECT_EQ(s.mensajes().last(), "ATENCION CAPITAN,CONTACTO POR RADAR");
    EXPECT_FALSE(s.motor.m.Contacto_hidrofono);
    EXPECT_TRUE(s.motor.m.Sin_contacto_hidrofono);
}

// Opening the game clears the scope once, and each Simulacion_Timer call clears it again. The
// sweep line is the first stroke recorded.
TEST(SensoresRadar, ElPasoRedibujaElRadarEnCadaTick) {
    Banco b;
    b.Abre_y_empieza("5");
    EXPECT_EQ(b.vista.limpiezas_radar, 1);
    EXPECT_TRUE(b.motor.m.Radar_activo);
    b.motor.Simulacion_Timer();
    EXPECT_EQ(b.vista.limpiezas_radar, 2);
    EXPECT_FALSE(b.vista.radar.empty()) << "the sweep at least";
    EXPECT_EQ(b.vista.radar[0].tipo, 'L');
}

// ---- Hydrophones and lookouts -------------------------------------------------------------------------------------

TEST(SensoresHidrofonos, ElAnilloEncogeOchoPixelesPorPaso) {
    // At depth 50 with the radar off, the ring shrinks by 8 each step: 39, 31, 23, 15, 7. The next
    // value would be -1, so it restarts at 39.
    Sensores s;
    s.motor.m.Radar_activo = false;
    s.motor.m.Profundidad = 50.0f;
    std::vector<float> radios;
    for (int k = 0; k < 7; ++k) {
        s.paso();
        const auto c = s.trazos('C');
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c[0].x, 40.0f);
        EXPECT_EQ(c[0].color, Blanco);
        radios.push_back(std::round(c[0].x2));
    }
    EXPECT_EQ(radios, (std::vector<float>{39, 31, 23, 15, 7, 39, 31}));
}

TEST(SensoresHidrofonos, UnBarcoParadoNoSeOye) {
    // A ship with 0 knots is silent, while 1 knot is enough to be heard. The hydrophone scale is
    // 0.866 pixels per unit, so 44 at bearing 90 lands at x = 40 + 38.104.
    for (int nudos : {0, 1}) {
        Sensores s;
        s.motor.m.Radar_activo = false;
        s.motor.m.Profundidad = 30.0f;
        s.barco(1, 44.0f, 90.0f).Nudos = static_cast<int16_t>(nudos);
        s.paso();
        EXPECT_EQ(s.blips().size(), static_cast<size_t>(nudos));
        EXPECT_EQ(s.motor.m.Contacto_hidrofono, nudos > 0);
        if (nudos > 0) {
            EXPECT_NEAR(s.blips()[0].x, 40.0f + 44.0f * 0.866f, 1e-3);
        }
    }
}

TEST(SensoresHidrofonos, SordosSumergidosPeroLasServiolasSiempreVen) {
    struct Caso {
        const char* nombre;
        float profundidad;
        std::function<void(Nucleo_K5193&)> prepara;
        bool sordo;
    };
    // Submerged, the hydrophones go deaf with damage in Averias[11], with Agua_a_bordo of 60 or
    // more, or with a ship at Distancia_minima 20 while Enemigo_atacando is set. At the surface
    // the same conditions leave the lookouts seeing.
    const std::vector<Caso> casos = {
        {"hydrophones damaged", 30.0f, [](Nucleo_K5193& k) { k.v.Averias[11].Averiado = true; }, true},
        {"damaged, surfaced", 0.0f, [](Nucleo_K5193& k) { k.v.Averias[11].Averiado = true; }, false},
        {"water 60", 30.0f, [](Nucleo_K5193& k) { k.m.Agua_a_bordo = 60.0f; }, true},
        {"water 59.9", 30.0f, [](Nucleo_K5193& k) { k.m.Agua_a_bordo = 59.9f; }, false},
        {"hunter at 20", 30.0f,
         [](Nucleo_K5193& k) {
             k.v.Distancia_minima = 20.0f;
             k.m.Enemigo_atacando = true;
         },
         true},
        {"ship at 20 not hunting", 30.0f, [](Nucleo_K5193& k) { k.v.Distancia_minima = 20.0f; }, false},
        {"hunter at 20, surfaced", 0.0f,
         [](Nucleo_K5193& k) {
             k.v.Distancia_minima = 20.0f;
             k.m.Enemigo_atacando = true;
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sensores s;
        s.motor.m.Radar_activo = false;
        s.motor.m.Profundidad = c.profundidad;
        s.barco(1, 30.0f, 0.0f);
        c.prepara(s.motor);
        s.paso();
        EXPECT_EQ(s.vista.radar.empty(), c.sordo);
        EXPECT_EQ(s.motor.m.Contacto_hidrofono, !c.sordo);
    }

    // Going deaf with a contact loses it without a word.
    Sensores s;
    s.motor.m.Radar_activo = false;
    s.motor.m.Profundidad = 30.0f;
    s.barco(1, 30.0f, 0.0f);
    s.paso();
    s.motor.m.Agua_a_bordo = 70.0f;
    s.paso();
    EXPECT_FALSE(s.motor.m.Contacto_hidrofono);
    EXPECT_TRUE(s.motor.m.Sin_contacto_hidrofono);
    EXPECT_EQ(s.mensajes().size(), 1);
}

// The wording follows the depth at the moment of the step. At the surface a contact is "visual",
// with code 2, a compression reset and the lookout image on the radar button.
TEST(SensoresHidrofonos, LoQueSeDiceDependeDeLaProfundidadDelMomento) {
    Sensores s;
    s.motor.m.Radar_activo = false;
    s.motor.m.Compresion_tiempo = 6;
    s.motor.m.Profundidad = 0.0f;
    s.barco(1, 30.0f, 0.0f);
    s.paso();
    EXPECT_EQ(s.mensajes(), QStringList{"ATENCION CAPITAN,CONTACTO VISUAL"});
    EXPECT_EQ(s.motor.m.Codigos_mensajes[Tam_cola], 2);
    EXPECT_EQ(s.motor.v.Texto_impresora.last(), "<9 :05> Contacto visual");
    EXPECT_EQ(s.motor.m.Compresion_tiempo, 1);
    EXPECT_EQ(s.vista.imagenes_boton[Boton::B_radar], Imagen_boton::M_serviola);

    // Heard submerged, lost once surfaced: lost as a sighting.
    Sensores t;
    t.motor.m.Radar_activo = false;
    t.motor.m.Profundidad = 30.0f;
    t.barco(1, 30.0f, 0.0f);
    t.paso();
    EXPECT_EQ(t.vista.imagenes_boton[Boton::B_radar], Imagen_boton::M_hidrofon);
    // The contact was heard at depth 30 but is lost at the surface, at 60, which is out of range,
    // so the loss is worded as visual. The button image follows the surface.
    t.motor.m.Profundidad = 0.0f;
    t.barco(1, 60.0f, 0.0f);
    t.paso();
    EXPECT_EQ(t.mensajes(),
              (QStringList{"ATENCION CAPITAN,CONTACTO HIDROFONICO", "ATENCION CAPITAN,SIN CONTACTO VISUAL"}));
    EXPECT_EQ(t.motor.v.Texto_impresora.last(), "<9 :05> Se pierde el contacto visual");
    EXPECT_EQ(t.vista.imagenes_boton[Boton::B_radar], Imagen_boton::M_serviola);

    // Lost submerged.
    t.barco(1, 30.0f, 0.0f);
    t.motor.m.Profundidad = 10.0f;
    t.paso();
    t.barco(1, 45.0f, 0.0f);
    t.paso();
    EXPECT_EQ(t.mensajes().last(), "ATENCION CAPITAN,SIN CONTACTO HIDROFONICO");
    EXPECT_EQ(t.motor.m.Codigos_mensajes[Tam_cola], 6);
    EXPECT_EQ(t.motor.v.Texto_impresora.last(), "<9 :05> Se pierde el contacto hidrofónico");
}

// Aircraft in state 2 at 44 are heard, but state 1 at 45 is out of range. The supplier at 10
// bearing 90 gives the second point, at x = 40 + 8.66. Only running tubes (Estado_tubo 3) within
// range are drawn: bow tube 6 at 20 ahead gives y = 40 - 17.32, and stern tube 4 at 10 astern
// gives y = 40 + 8.66. The single message comes from the aircraft or the supplier.
TEST(SensoresHidrofonos, AvionesAbastecedorYTorpedosPropios) {
    Sensores s;
    Ventana_K5193& v = s.motor.v;
    s.motor.m.Radar_activo = false;
    s.motor.m.Profundidad = 30.0f;
    v.Aviones_enemigos[2].Avion_activo = true;
    v.Aviones_enemigos[2].Estado_avion = 2;
    v.Aviones_enemigos[2].Distancia_sub = 44.0f;
    v.Aviones_enemigos[3].Avion_activo = true;
    v.Aviones_enemigos[3].Estado_avion = 1;
    v.Aviones_enemigos[3].Distancia_sub = 45.0f;  // out of range
    s.motor.m.Abastecedor_presente = true;
    s.motor.m.Abastecedor_distancia = 10.0f;
    s.motor.m.Abastecedor_marcacion = 90.0f;
    v.Tubos_proa[6].Estado_tubo = 3;
    v.Tubos_proa[6].Distancia_sub = 20.0f;
    v.Tubos_proa[6].Demora_relativa = 0.0f;
    v.Tubos_proa[5].Estado_tubo = 2;  // loaded, not running
    v.Tubos_popa[4].Estado_tubo = 3;
    v.Tubos_popa[4].Distancia_sub = 10.0f;
    v.Tubos_popa[4].Demora_relativa = 180.0f;
    v.Tubos_popa[1].Estado_tubo = 3;
    v.Tubos_popa[1].Distancia_sub = 45.0f;  // out of range
    s.paso();
    const auto puntos = s.trazos('P');
    ASSERT_EQ(puntos.size(), 2u);
    EXPECT_NEAR(puntos[1].x, 40.0f + 10.0f * 0.866f, 1e-3);
    const auto b = s.blips();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0].y, 40.0f - 20.0f * 0.866f, 1e-3);
    EXPECT_NEAR(b[1].y, 40.0f + 10.0f * 0.866f, 1e-3);
    EXPECT_EQ(s.mensajes().size(), 1);

    // The torpedoes alone are never announced.
    Sensores t;
    t.motor.m.Radar_activo = false;
    t.motor.m.Profundidad = 30.0f;
    t.motor.v.Tubos_proa[1].Estado_tubo = 3;
    t.motor.v.Tubos_proa[1].Distancia_sub = 5.0f;
    t.paso();
    EXPECT_EQ(t.blips().size(), 1u);
    EXPECT_TRUE(t.mensajes().isEmpty());
    EXPECT_FALSE(t.motor.m.Contacto_hidrofono);
}

// ---- Active sonar ---------------------------------------------------------------------------------------------------

namespace {

// A sea bottom where every column has its own level (column i: level i mod 8 + 1) on row 38 only, land elsewhere,
// so that a sample read from the wrong column or row shows.
struct Sonar : Sensores {
    // Row 38 is the one y = 300 falls in: Int(300 / 8) + 1 = 38. Heading 90 makes the samples walk
    // east along that row, so each one reads a different column's level.
    Sonar() {
        for (int i = 1; i <= Columnas_fondo; ++i)
            for (int j = 1; j <= Filas_fondo; ++j) motor.m.Fondo_marino[i][j] = j == 38 ? i % 8 + 1 : 0;
        motor.m.Sub_x = 400.0f;
        motor.m.Sub_y = 300.0f;
        motor.m.Rumbo = 90.0f;
    }
};

}  // namespace

TEST(SonarActivo, OchoMuestrasDeOchoEnOchoDesdeUnPasoAPopa) {
    Sonar s;
    s.motor.Sonar_sonar();
    // x = 392, 400, ..., 448 on y = 300: columns Int(x / 8) + 1 = 50 .. 57 of row 38.
    for (int i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.motor.m.Sonar_fondo[i], (50 + i) % 8 + 1);
        EXPECT_EQ(s.motor.m.Sonar_restos[i], 0);
    }
}

// Mapa_hundidos is indexed without the +1 used for Fondo_marino, so y = 300 is row 37 there.
// Samples 2 and 3 at x = 408 and 416 give cells 408 / 8 = 51 and 416 / 8 = 52.
TEST(SonarActivo, LosRestosDeCeldasVecinasSeDanTodosYUnaCeldaRepetidaUnaVez) {
    Sonar s;
    // Course 90 from (400, 300): samples 2 and 3 fall into cells 51 and 52 of row 37.
    s.motor.v.Mapa_hundidos[51][37] = 1;
    s.motor.v.Mapa_hundidos[52][37] = 3;
    s.motor.Sonar_sonar();
    EXPECT_EQ(s.motor.m.Sonar_restos, (std::array<uint8_t, 8>{0, 0, 1, 3, 0, 0, 0, 0}));

    // Course 45 from (404, 300): samples 2 and 3 both fall into cell (51, 36).
    Sonar t;
    t.motor.m.Sub_x = 404.0f;
    t.motor.m.Rumbo = 45.0f;
    t.motor.v.Mapa_hundidos[51][36] = 2;
    t.motor.Sonar_sonar();
    // When one cell is hit by two samples, it is reported only at the first of them.
    EXPECT_EQ(t.motor.m.Sonar_restos, (std::array<uint8_t, 8>{0, 0, 2, 0, 0, 0, 0, 0}));

    // An old report does not linger once the sea ahead is clear.
    t.motor.v.Mapa_hundidos[51][36] = 0;
    // Each ping rewrites all eight entries of Sonar_restos, so a cleared cell reads back as 0.
    t.motor.Sonar_sonar();
    EXPECT_EQ(t.motor.m.Sonar_restos, (std::array<uint8_t, 8>{}));
}

// The astern sample at x = 12 gives column Int(1.5) + 1 = 2. Every sample further west clamps to
// column 1. For the wreck map, x = 4 and beyond all fall in cell 0, yet the wreck counts only at
// sample 1.
TEST(SonarActivo, FueraDelMapaSeLeeLaCeldaDelBorde) {
    Sonar s;
    s.motor.m.Sub_x = 4.0f;
    s.motor.m.Rumbo = 270.0f;  // heading off the west edge: x = 12, 4, -4, ..., -44
    s.motor.v.Mapa_hundidos[0][37] = 2;
    s.motor.Sonar_sonar();
    // Column Int(x / 8) + 1: 2 for the sample astern, then column 1 for the rest.
    EXPECT_EQ(s.motor.m.Sonar_fondo[0], 2 % 8 + 1);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.motor.m.Sonar_fondo[i], 1 % 8 + 1) << i;
    EXPECT_EQ(s.motor.m.Sonar_restos, (std::array<uint8_t, 8>{0, 2, 0, 0, 0, 0, 0, 0}))
        << "the clamped edge cell reported once";
}

// Button 2 toggles the automatic sonar without a beep or a ping, and button 4 does nothing. Button
// 1 beeps, sets Ping_sonar, switches the automatic off and samples. With heading 90 from x = 400,
// sample 1 reads column 51.
TEST(SonarActivo, BotonIzquierdoSondeaYDerechoConmutaElAutomatico) {
    Sonar s;
    s.motor.m.Sonar_fijo = false;
    s.motor.B_sonar_MouseDown(2, 0, 5.0f, 5.0f);
    EXPECT_TRUE(s.motor.m.Sonar_fijo);
    EXPECT_FALSE(s.motor.m.Ping_sonar);
    EXPECT_EQ(s.vista.pitidos, 0);
    EXPECT_EQ(s.motor.m.Sonar_fondo, (std::array<uint8_t, 8>{})) << "no ping";
    s.motor.B_sonar_MouseDown(2, 0, 5.0f, 5.0f);
    EXPECT_FALSE(s.motor.m.Sonar_fijo);
    s.motor.B_sonar_MouseDown(4, 0, 5.0f, 5.0f);
    EXPECT_FALSE(s.motor.m.Sonar_fijo);
    EXPECT_EQ(s.vista.pitidos, 0);

    s.motor.m.Sonar_fijo = true;
    s.motor.B_sonar_MouseDown(1, 0, 5.0f, 5.0f);
    EXPECT_EQ(s.vista.pitidos, 1);
    EXPECT_TRUE(s.motor.m.Ping_sonar);
    EXPECT_FALSE(s.motor.m.Sonar_fijo);
    EXPECT_EQ(s.motor.m.Sonar_fondo[1], 51 % 8 + 1);
}

// With the controls locked, neither button changes a flag, beeps or samples.
TEST(SonarActivo, LosClicsSeIgnoranConLosMandosBloqueados) {
    Sonar s;
    s.motor.m.Mandos_bloqueados = true;
    s.motor.B_sonar_MouseDown(1, 0, 0.0f, 0.0f);
    s.motor.B_sonar_MouseDown(2, 0, 0.0f, 0.0f);
    EXPECT_FALSE(s.motor.m.Sonar_fijo);
    EXPECT_FALSE(s.motor.m.Ping_sonar);
    EXPECT_EQ(s.vista.pitidos, 0);
    EXPECT_EQ(s.motor.m.Sonar_fondo, (std::array<uint8_t, 8>{}));
}

// The automatic ping needs Sonar_fijo, Fase_parpadeo and Pantalla_sonar together. On the map
// Cuenta_sonar stays at 5 and nothing is sampled. On the sonar screen the counter drops to 0 and a
// ping reads column 50 first.
TEST(SonarActivo, ElAutomaticoSoloSondeaEnLaPantallaDelSonar) {
    Sonar s;
    s.motor.m.Sonar_fijo = true;
    s.motor.m.Fase_parpadeo = true;
    s.motor.m.Cuenta_sonar = 5;
    s.motor.m.Pantalla_actual = Pantalla_mapa;
    s.motor.Paso_botones();
    EXPECT_EQ(s.motor.m.Cuenta_sonar, 5);
    EXPECT_EQ(s.motor.m.Sonar_fondo, (std::array<uint8_t, 8>{}));
    s.motor.m.Pantalla_actual = Pantalla_sonar;
    s.motor.Paso_botones();
    EXPECT_EQ(s.motor.m.Cuenta_sonar, 0);
    EXPECT_EQ(s.motor.m.Sonar_fondo[0], 50 % 8 + 1) << "the automatic ping samples the sea ahead";
}

TEST(SonarActivo, LasMuestrasSobrevivenAUnaPartidaNueva) {
    // What the last ping found stays on the sonar screen until the next ping, even across a new game.
    Banco b;
    b.Abre_y_empieza("5");
    b.motor.m.Sonar_fondo = {1, 2, 3, 4, 5, 6, 7, 8};
    b.motor.m.Sonar_restos[3] = 2;
    // The new game starts on the next timer tick, after the "4" answer is queued. Sonar_fondo and
    // Sonar_restos are not reset by it.
    b.motor.Comenzar_Click();
    b.vista.respuestas.push_back("4");
    b.motor.Simulacion_Timer();
    ASSERT_FALSE(b.motor.m.Inicio_pendiente) << "the new game has started";
    EXPECT_EQ(b.motor.m.Sonar_fondo[7], 8);
    EXPECT_EQ(b.motor.m.Sonar_restos[3], 2);
}
