// Radio reports: when they come, when they are lost, what they freeze in the ship records and what the crew says.
#include "vista_falsa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace prueba_simulador;

namespace {

// Counts the Dibuja_radio calls, so a test can tell whether a report redrew the radio table. Every
// other view call is left to VistaFalsa.
class VistaRadio : public VistaFalsa {
public:
    int marcos_radio = 0;
    void Dibuja_radio() override { ++marcos_radio; }
};

// The two crew lines a report can produce. Frase_buque is always checked with a space and the main
// ship's name after it.
const QString Frase_radio = QStringLiteral("CAPITAN RECIBIMOS INFORMACION POR RADIO");
const QString Frase_buque = QStringLiteral("CAPITAN,TIENE QUE DESTRUIR AL BUQUE");

// A game after its first tick, three ships, the boat on the surface and the draws scripted from here on. The
// next report is due at the next call of the radio step.
struct Radio : Banco_de<VistaRadio> {
    // Tiempo_radio is set to 0.05, which is below one tick of 0.08, so the first Paso_radio finds
    // the report due: 0.05 - 0.08 < 0. Reloj 545.7 is set so that Hora_radio shows 545 when the
    // report comes. Ship 2 is both Buque_principal and "ORION". The queues, the printer and the
    // view texts are emptied, so each test sees only what its own step produced.
    Radio() {
        Abre_y_empieza(QStringLiteral("3"));
        Guion();
        m.Profundidad = 0.0f;
        m.Pantalla_actual = Pantalla_mapa;
        m.Reloj = 545.7f;
        v.Paso_tiempo = 0.08f;
        v.Tiempo_radio = 0.05f;
        v.Num_enemigos = 3;
        v.Buque_principal = 2;
        for (int i = 1; i <= 3; ++i) {
            Unidad_enemiga& e = v.Enemigos[i];
            e.Puntos = 6;
            e.Tiempo_hundimiento = 0.0f;
            e.Nombre = QStringLiteral("BARCO%1").arg(i);
        }
        v.Enemigos[2].Nombre = QStringLiteral("ORION");
        for (auto& c : m.Cola_mensajes) c.clear();
        v.Texto_impresora.clear();
        vista.textos.clear();
    }

    // Cuts each line after the first '>', so the leading space stays: "<9 :05> Se reciben..."
    // gives " Se reciben...". A line without '>' has indexOf -1 and is kept whole.
    QStringList Libro() const {
        QStringList l;
        // The lines without their "<h :mm>" time.
        for (const QString& linea : v.Texto_impresora) l << linea.mid(linea.indexOf(QLatin1Char('>')) + 1);
        return l;
    }
};

}  // namespace

// This uses a plain Banco rather than the Radio fixture, so the real first tick sets the schedule.
// Hora_radio 720 and a Tiempo_radio between 180 and 300 follow from it. The lower bound leaves
// room for one tick of 0.08 already counted down.
TEST(RadioInformes, PrimerTickDeUnaPartidaTraeUnInformeConLasDosFrases) {
    Banco b;
    b.Abre_y_empieza();
    const Ventana_K5193& v = b.motor.v;
    const Modulo_K5193& m = b.motor.m;
    EXPECT_EQ(v.Hora_radio, 720);
    EXPECT_GE(v.Tiempo_radio, 180.0f - 0.08f);
    EXPECT_LT(v.Tiempo_radio, 300.0f);
    QStringList mensajes;
    for (const QString& c : m.Historial_mensajes)
        if (!c.isEmpty()) mensajes << c;
    EXPECT_TRUE(mensajes.contains(Frase_radio));
    const Unidad_enemiga& principal = v.Enemigos[v.Buque_principal];
    EXPECT_TRUE(mensajes.contains(Frase_buque + QLatin1Char(' ') + principal.Nombre));
    bool informe = false, buque = false;
    for (const QString& linea : v.Texto_impresora) {
        informe = informe || linea.endsWith(QStringLiteral("> Se reciben informes por radio"));
        buque = buque || linea.endsWith(QStringLiteral("> Hay que destruir al buque ") + principal.Nombre);
    }
    EXPECT_TRUE(informe);
    EXPECT_TRUE(buque);
    for (int i = 1; i <= v.Num_enemigos; ++i) {
        const Unidad_enemiga& e = v.Enemigos[i];
        // Each frozen radio value is the floor of the live one, taken when the report is received.
        EXPECT_EQ(e.Radio_x, static_cast<int16_t>(std::floor(e.Pos_x))) << i;
        EXPECT_EQ(e.Radio_y, static_cast<int16_t>(std::floor(e.Pos_y))) << i;
        EXPECT_EQ(e.Radio_distancia, static_cast<int16_t>(std::floor(e.Distancia_sub))) << i;
    }
}

// When no report is due, the step only subtracts Paso_tiempo: 5 - 0.08 = 4.92. The frozen Radio_x
// keeps 11 even though Pos_x is 321.
TEST(RadioInformes, SinVencerSoloDescuentaElTiempo) {
    Radio r;
    r.v.Tiempo_radio = 5.0f;
    r.v.Enemigos[1].Radio_x = 11;
    r.v.Enemigos[1].Pos_x = 321.0f;
    r.motor.Paso_radio();
    EXPECT_FLOAT_EQ(r.v.Tiempo_radio, 4.92f);
    EXPECT_EQ(r.v.Enemigos[1].Radio_x, 11);
    EXPECT_TRUE(r.Mensajes().isEmpty());
    // Exactly 0 left is not yet due.
    r.v.Tiempo_radio = 0.08f;
    r.motor.Paso_radio();
    EXPECT_FLOAT_EQ(r.v.Tiempo_radio, 0.0f);
    EXPECT_TRUE(r.Mensajes().isEmpty());
}

// At depth 30 the report is lost, and the timer is re-armed from the next draw. Draw 0.0 gives 180
// (next test) and draw 0.75 gives 270, which matches 180 + 120 × draw. No ship record or message
// is touched.
TEST(RadioInformes, ProfundoSePierdeYSeRearmaUnIntervaloEntero) {
    Radio r;
    r.m.Profundidad = 30.0f;
    r.v.Enemigos[1].Radio_x = 11;
    r.v.Enemigos[1].Pos_x = 321.0f;
    r.sorteos = {0.75f};
    r.motor.Paso_radio();
    EXPECT_FLOAT_EQ(r.v.Tiempo_radio, 270.0f);
    EXPECT_EQ(r.v.Enemigos[1].Radio_x, 11);
    EXPECT_TRUE(r.Mensajes().isEmpty());
    EXPECT_TRUE(r.v.Texto_impresora.isEmpty());

    // Surfacing at once brings nothing: the next report is a whole interval away.
    r.m.Profundidad = 0.0f;
    // 270 - 0.08 = 269.92: resurfacing does not shorten the wait.
    r.motor.Paso_radio();
    EXPECT_FLOAT_EQ(r.v.Tiempo_radio, 269.92f);
    EXPECT_TRUE(r.Mensajes().isEmpty());
}

TEST(RadioInformes, A29Con9SeRecibe) {
    Radio r;
    // Depth 29.9 still receives, so only 30 and deeper lose the report. Draw 0.0 re-arms to 180,
    // and Reloj 545.7 is stored as Hora_radio 545.
    r.m.Profundidad = 29.9f;
    r.sorteos = {0.0f};
    r.motor.Paso_radio();
    EXPECT_FLOAT_EQ(r.v.Tiempo_radio, 180.0f);
    EXPECT_EQ(r.v.Hora_radio, 545);
    EXPECT_EQ(r.Mensajes().size(), 2);
}

TEST(RadioInformes, CongelaPosicionVelocidadRumboYDistancia) {
    struct Caso {
        int16_t nudos, radio_nudos;
    };
    // With every draw at 0.5, the reported knots match the real knots × 1.2, truncated: 13 gives
    // 15.6, stored as 15, and 1 gives 1.2, stored as 1. Course 359.99 truncates to 359 and does
    // not wrap to 0.
    for (const Caso& c : {Caso{13, 15}, Caso{10, 12}, Caso{0, 0}, Caso{1, 1}, Caso{20, 24}}) {
        SCOPED_TRACE(c.nudos);
        Radio r;
        r.Relleno(0.5f);
        Unidad_enemiga& e = r.v.Enemigos[3];
        e.Nudos = c.nudos;
        e.Pos_x = 123.9f;
        e.Pos_y = 7.2f;
        e.Rumbo_actual = 359.99f;
        e.Distancia_sub = 44.99f;
        r.motor.Paso_radio();
        EXPECT_EQ(e.Radio_nudos, c.radio_nudos);
        EXPECT_EQ(e.Radio_x, 123);
        EXPECT_EQ(e.Radio_y, 7);
        EXPECT_EQ(e.Radio_rumbo, 359);
        EXPECT_EQ(e.Radio_distancia, 44);
    }
}

// The second step is not due, because the first one re-armed the timer. The record therefore keeps
// 100 from the report even after the ship moves to 250.
TEST(RadioInformes, LosValoresNoSiguenAlBarcoEntreInformes) {
    Radio r;
    r.Relleno(0.5f);
    Unidad_enemiga& e = r.v.Enemigos[1];
    e.Pos_x = 100.5f;
    r.motor.Paso_radio();
    e.Pos_x = 250.0f;
    r.motor.Paso_radio();
    EXPECT_EQ(e.Radio_x, 100);
}

// Puntos 0 with Tiempo_hundimiento 0 is a sunk main ship. Only Frase_radio is said, yet its
// position and knots are still frozen like any other ship's.
TEST(RadioInformes, BuquePrincipalHundidoYaNoSeNombraPeroSeSigueInformando) {
    Radio r;
    r.Relleno(0.5f);
    Unidad_enemiga& principal = r.v.Enemigos[2];
    principal.Puntos = 0;
    principal.Tiempo_hundimiento = 0.0f;
    principal.Nudos = 0;
    principal.Pos_x = 300.7f;
    principal.Pos_y = 200.2f;
    r.motor.Paso_radio();
    EXPECT_EQ(r.Mensajes(), QStringList{Frase_radio});
    EXPECT_EQ(r.Libro(), QStringList{" Se reciben informes por radio"});
    EXPECT_EQ(principal.Radio_x, 300);
    EXPECT_EQ(principal.Radio_y, 200);
    EXPECT_EQ(principal.Radio_nudos, 0);

    // While it is still sinking it is no longer named either.
    Radio s;
    s.Relleno(0.5f);
    // Negative Puntos with sinking time left means the ship is still going down. It is not named
    // either.
    s.v.Enemigos[2].Puntos = -2;
    s.v.Enemigos[2].Tiempo_hundimiento = 3.0f;
    s.motor.Paso_radio();
    EXPECT_EQ(s.Mensajes(), QStringList{Frase_radio});
}

// An afloat main ship adds the second message after Frase_radio, and both printer lines appear in
// the same order.
TEST(RadioInformes, BuquePrincipalAFloteSeNombra) {
    Radio r;
    r.Relleno(0.5f);
    r.motor.Paso_radio();
    EXPECT_EQ(r.Mensajes(), (QStringList{Frase_radio, Frase_buque + QStringLiteral(" ORION")}));
    EXPECT_EQ(r.Libro(), (QStringList{" Se reciben informes por radio", " Hay que destruir al buque ORION"}));
    EXPECT_EQ(r.v.Hora_radio, 545);
}

// A received report drops compression 6 to 1 and writes "1" to L_retardo. At compression 1 the
// label is not written at all.
TEST(RadioInformes, LaCompresionVuelveA1) {
    Radio r;
    r.Relleno(0.5f);
    r.m.Compresion_tiempo = 6;
    r.motor.Paso_radio();
    EXPECT_EQ(r.m.Compresion_tiempo, 1);
    EXPECT_EQ(r.vista.textos.at(Etiqueta::L_retardo), "1");

    Radio s;
    s.Relleno(0.5f);
    s.m.Compresion_tiempo = 1;
    s.motor.Paso_radio();
    EXPECT_EQ(s.m.Compresion_tiempo, 1);
    EXPECT_FALSE(s.vista.textos.count(Etiqueta::L_retardo));
}

// The table is redrawn only when a report is received while Pantalla_radio is shown. On the map,
// or when the report is lost at depth 40, Dibuja_radio is never called.
TEST(RadioInformes, LaTablaALaVistaRecibeUnMarcoLimpio) {
    Radio r;
    r.Relleno(0.5f);
    r.m.Pantalla_actual = Pantalla_radio;
    r.motor.Paso_radio();
    EXPECT_EQ(r.vista.marcos_radio, 1);

    Radio s;
    s.Relleno(0.5f);
    s.motor.Paso_radio();
    EXPECT_EQ(s.vista.marcos_radio, 0);

    // A report lost deep does not touch the table.
    Radio t;
    t.Relleno(0.5f);
    t.m.Pantalla_actual = Pantalla_radio;
    t.m.Profundidad = 40.0f;
    t.motor.Paso_radio();
    EXPECT_EQ(t.vista.marcos_radio, 0);
}
