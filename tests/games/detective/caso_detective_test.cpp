// The detective case without its window: preparation over many generator states, the statements with scripted
// draws, refusals, the ring of rooms, the verdicts, the marquee and the wandering.
#include "logic/games/detective/caso_detective.h"

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <set>
#include <vector>

using namespace detective;
using plataforma::Generador;

namespace {

// A generator answering from a list; running out fails the test.
struct Guion {
    // Values are served front first; usados counts those consumed so tests can check exactly how
    // many draws a call made.
    std::deque<float> valores;
    int usados = 0;
    void instalar(Generador& g) {
        // The source keeps a pointer to this Guion, so it must stay alive for as long as the
        // generator draws.
        g.fijarFuentePrueba([this] {
            if (valores.empty()) {
                // Returning 0.0 lets the code under test carry on, so the test reports the failure
                // instead of hanging or crashing.
                ADD_FAILURE() << "more draws than scripted";
                return 0.0f;
            }
            const float v = valores.front();
            valores.pop_front();
            ++usados;
            return v;
        });
    }
};

// A case with everyone nowhere, nobody around the detective and no waits: statements are set up by hand.
Caso casoVacio() {
    // Victim 6, murderer 7, crime at hour 5 in room 2 with false room 8, fixed here so statement
    // tests can build on known values.
    Caso c;
    c.Victima = 6;
    c.Asesino = 7;
    c.Hora_crimen = 5;
    c.Habitacion_crimen = 2;
    c.Habitacion_falsa = 8;
    c.Testigos_falsos = {0, 1, 2, 3};
    for (int p = 1; p <= Num_personas; ++p) {
        for (int h = 1; h <= Num_horas; ++h) c.Horario[p][h] = 7;  // all on the terrace
        // Person 3, the chosen one, walks in room 1, the detective's room; everyone else is in
        // room 6, so no one else has to walk out when 3 is questioned. Counts of 200 keep anyone
        // from wandering soon.
        c.Paseo[p] = {static_cast<int16_t>(p == 3 ? 1 : 6), 200};
        c.Actitud_persona[p] = 1;
        c.Espera_pregunta[p] = 0;
    }
    c.Horario[6][5] = 0;  // the victim after the crime
    c.Habitacion_actual = 1;
    c.Persona_elegida = 3;
    return c;
}

// Twenty-eight dots frame every announcement; Puntos_aviso must return this same string.
const QString P28(28, QChar(u'.'));

}  // namespace

// ---- Tables --------------------------------------------------------------------------------------------------

TEST(DetectiveTablas, NombresSexosHabitacionesHorasYFrases) {
    EXPECT_EQ(Nombre_persona(1), "MIRNA SOLDEVI");
    EXPECT_EQ(Nombre_persona(7), "GERARDO P. LIZANDO");
    // Index 0 is unused; people run from 1 to 7. Later, sex 1 takes "LO" and the others "LA" in
    // the refusal text.
    const int sexos[] = {0, 2, 1, 1, 2, 2, 2, 1};
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(Sexo_persona(p), sexos[p]) << p;
    EXPECT_EQ(Nombre_habitacion(6), "EL BAÑO");
    EXPECT_EQ(Nombre_habitacion(8), "LA SALITA");
    EXPECT_EQ(Palabra_hora(1), "SIETE ");
    EXPECT_EQ(Palabra_hora(5), "ONCE ");
    EXPECT_EQ(Frase_actitud(19), "¿ SOSPECHARIAS DE UNA PERSONA ASI ? ");
    // Every attitude phrase ends in a space, so it can be joined straight to the next part of a
    // statement.
    for (int n = 1; n <= Num_frases; ++n) EXPECT_TRUE(Frase_actitud(n).endsWith(u' ')) << n;
    EXPECT_EQ(Puntos_aviso(), P28);
}

// ---- Preparing a case ------------------------------------------------------------------------------------------

TEST(DetectivePreparacion, InvariantesEnMuchosEstados) {
    // Steps of 0x1000000 / 300 + 7 = 55931 cover the 24-bit state range in 300 states.
    for (uint32_t semilla = 0; semilla < 0x1000000; semilla += 0x1000000 / 300 + 7) {
        Generador g;
        g.fijarEstado(semilla);
        Caso c;
        Prepara_caso(c, g);
        SCOPED_TRACE(semilla);
        ASSERT_NE(c.Victima, c.Asesino);
        ASSERT_GE(c.Hora_crimen, 1);
        ASSERT_LE(c.Hora_crimen, 5);
        EXPECT_EQ(c.Habitacion_actual, c.Habitacion_crimen);
        for (int p = 1; p <= 7; ++p) {
            // At the crime hour the murderer is in the crime room and no one else is, not even the
            // victim, who is at 0.
            const int sitio = c.Horario[p][c.Hora_crimen];
            EXPECT_EQ(sitio == c.Habitacion_crimen, p == c.Asesino) << p;
            for (int h = 1; h <= 5; ++h) {
                const int s = c.Horario[p][h];
                // From the crime hour on the victim is nowhere (0); every other slot is a room
                // from 1 to 8.
                if (p == c.Victima && h >= c.Hora_crimen) {
                    EXPECT_EQ(s, 0);
                } else {
                    EXPECT_GE(s, 1);
                    EXPECT_LE(s, 8);
                }
            }
            EXPECT_GE(c.Paseo[p].Cuenta, 150);
            EXPECT_LE(c.Paseo[p].Cuenta, 299);
            EXPECT_GE(c.Paseo[p].Habitacion, 1);
            EXPECT_LE(c.Paseo[p].Habitacion, 8);
            EXPECT_GE(c.Actitud_persona[p], 1);
            EXPECT_LE(c.Actitud_persona[p], 22);
            EXPECT_EQ(c.Espera_pregunta[p], 0);
        }
        EXPECT_NE(c.Habitacion_falsa, c.Habitacion_crimen);
        // Slot 0 of Testigos_falsos is unused; the other three must be distinct people, neither
        // victim nor murderer.
        std::set<int> testigos(c.Testigos_falsos.begin() + 1, c.Testigos_falsos.end());
        EXPECT_EQ(testigos.size(), 3u);
        EXPECT_EQ(testigos.count(c.Victima), 0u);
        EXPECT_EQ(testigos.count(c.Asesino), 0u);
        EXPECT_EQ(c.Persona_hueco, (std::array<int16_t, 6>{}));
        EXPECT_EQ(c.Hora_pregunta, 1);
        EXPECT_TRUE(c.Se_mueven);
        // The opening announcement names the victim and the crime room between the dot frames.
        EXPECT_EQ(c.Texto_aviso, P28 + "EL CUERPO DE " + Nombre_persona(c.Victima) + " HA APARECIDO TENDIDO EN " +
                                     Nombre_habitacion(c.Habitacion_crimen) + P28);
    }
}

// A mission fixes victim, murderer and hour but the crime room is still drawn, so across the
// states more than three rooms must appear.
TEST(DetectivePreparacion, LaMisionFijaVictimaAsesinoYHoraPeroNoLaHabitacion) {
    std::set<int> salas;
    // Starting at 1 in steps of 419430, this visits 41 states.
    for (uint32_t semilla = 1; semilla < 0x1000000; semilla += 0x1000000 / 40) {
        Generador g;
        g.fijarEstado(semilla);
        Caso c;
        c.Modo_mision = true;
        c.Victima_mision = 4;
        c.Asesino_mision = 2;
        // The mission hour is a clock hour: 7 becomes hour 1, the "SIETE" of Palabra_hora.
        c.Hora_mision = 7;
        c.Num_preguntas = 20;
        Prepara_caso(c, g);
        EXPECT_EQ(c.Victima, 4);
        EXPECT_EQ(c.Asesino, 2);
        EXPECT_EQ(c.Hora_crimen, 1);
        // Preparing a mission resets the question count that the verdict later checks.
        EXPECT_EQ(c.Num_preguntas, 0);
        EXPECT_TRUE(c.Modo_mision);
        // A crime at seven leaves the victim nowhere all evening.
        for (int h = 1; h <= 5; ++h) EXPECT_EQ(c.Horario[4][h], 0);
        salas.insert(c.Habitacion_crimen);
    }
    EXPECT_GT(salas.size(), 3u);
}

TEST(DetectivePreparacion, SacaLaHoraYLuegoVictimaYAsesinoHastaQueDifieran) {
    Generador g;
    Guion guion;
    // Hour Int(0.5 * 5) + 1 = 3; victim 1 and murderer 1 are drawn again; then victim 2, murderer 4; crime room
    // Int(0.3 * 8) + 1 = 3. The rest of the case draws 0.6 (room 5) everywhere it can.
    guion.valores = {0.5f, 0.0f, 0.0f, 0.15f, 0.5f, 0.3f};
    // Timetable: 5 persons x 5 hours + the victim's 2 hours before the crime; the false room and the witnesses
    // below are scripted separately.
    for (int i = 0; i < 6 * 5 + 2; ++i) guion.valores.push_back(0.6f);  // room 5, never the crime room
    guion.valores.push_back(0.3f);                                      // false room 3 = crime room: drawn again
    guion.valores.push_back(0.9f);                                      // false room 8
    guion.valores.insert(guion.valores.end(), {0.2f, 0.0f, 0.0f, 0.5f, 0.3f, 0.6f});
    // (witnesses: 2 is the victim, then 1; 1 again and 4, the murderer, then 3; then 5)
    for (int i = 0; i < 7; ++i) guion.valores.insert(guion.valores.end(), {0.0f, 0.99f, 0.5f});
    guion.instalar(g);
    Caso c;
    Prepara_caso(c, g);
    EXPECT_EQ(c.Hora_crimen, 3);
    EXPECT_EQ(c.Victima, 2);
    EXPECT_EQ(c.Asesino, 4);
    EXPECT_EQ(c.Habitacion_crimen, 3);
    // The murderer sits in the crime room at the crime hour; the victim is in room 5 before it and
    // nowhere from hour 3 on.
    EXPECT_EQ(c.Horario[4][3], 3);
    EXPECT_EQ(c.Horario[2][2], 5);
    EXPECT_EQ(c.Horario[2][3], 0);
    EXPECT_EQ(c.Habitacion_falsa, 8);
    EXPECT_EQ(c.Testigos_falsos[1], 1);
    EXPECT_EQ(c.Testigos_falsos[2], 3);
    // An empty queue proves Prepara_caso drew exactly the scripted count; one draw more would
    // already have failed in the source.
    EXPECT_TRUE(guion.valores.empty()) << guion.valores.size() << " draws left";
}

// ---- The ring and the view -------------------------------------------------------------------------------------

TEST(DetectiveMovimiento, LasHabitacionesCierranElAnillo) {
    struct Caso_ {
        int desde;
        bool derecha;
        int hasta;
    };
    // The eight rooms form a ring: right of 8 is 1 and left of 1 is 8, and interior rooms step by
    // one.
    for (const Caso_& m : {Caso_{8, true, 1}, Caso_{1, false, 8}, Caso_{4, true, 5}, Caso_{4, false, 3}}) {
        Caso c = casoVacio();
        c.Habitacion_actual = static_cast<int16_t>(m.desde);
        c.Se_mueven = false;
        m.derecha ? Mueve_derecha(c) : Mueve_izquierda(c);
        EXPECT_EQ(c.Habitacion_actual, m.hasta);
        EXPECT_TRUE(c.Se_mueven);
        EXPECT_TRUE(c.Texto_aviso.startsWith(P28 + "ESTAS EN " + Nombre_habitacion(m.hasta) + P28));
    }
}

// Mira_personas lists everyone walking in the detective's room except the victim, in person order,
// in the six slots of Persona_hueco and in the text, joined by " Y A ", and restarts the marquee
// at 0.
TEST(DetectiveMovimiento, LaVistaMuestraATodosMenosLaVictimaEnOrden) {
    Caso c = casoVacio();
    for (int p = 1; p <= 7; ++p) c.Paseo[p].Habitacion = 4;
    c.Habitacion_actual = 4;
    Mira_personas(c);
    EXPECT_EQ(c.Persona_hueco, (std::array<int16_t, 6>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(c.Texto_aviso, P28 + "ESTAS EN LA COCINA" + P28 +
                                 " VES A MIRNA SOLDEVI Y A ARMANDO QUESTIL Y A BRUNO FELTA Y A ELISA MORVA"
                                 " Y A FILOMENA GASTRELL Y A GERARDO P. LIZANDO");
    EXPECT_EQ(c.Posicion_aviso, 0);
}

// ---- Questioning -------------------------------------------------------------------------------------------

TEST(DetectivePregunta, DeclaracionDeReferencia) {
    Caso c = casoVacio();
    c.Horario[3][3] = 4;  // BRUNO FELTA in the kitchen at nine
    c.Horario[4][3] = 4;  // ELISA MORVA with him
    c.Horario[1][3] = 3;  // MIRNA SOLDEVI and ARMANDO QUESTIL in the library
    c.Horario[2][3] = 3;
    c.Actitud_persona[3] = 5;
    c.Hora_pregunta = 3;
    Generador g;
    Guion guion;
    // No one else shares room 1 with person 3, so nothing walks out first and the three values are
    // one per clause, in the order same room, left, right; the right clause draws even though it
    // has no one to name.
    guion.valores = {0.0f, 0.3f, 0.39f};  // the three clauses allowed (right room empty)
    guion.instalar(g);
    ASSERT_EQ(Pregunta(c, g), Respuesta::Contestada);
    // Attitude 5 picks the opening phrase, then a dot frame, then the hour, the room and the
    // allowed clauses.
    EXPECT_EQ(c.Texto_aviso,
              "............................BRUNO FELTA DEJA DE FUMAR PARA CONTESTARTE "
              "............................DICE QUE A LAS NUEVE EL ESTABA EN LA COCINA, ESTABA CONMIGO ELISA MORVA, "
              "VI A MIRNA SOLDEVI EN LA BIBLIOTECA Y A SU LADO ESTABA ARMANDO QUESTIL");
    // Only answered questions count; refusals leave the total as it was.
    EXPECT_EQ(c.Num_preguntas, 1);
    EXPECT_EQ(guion.usados, 3);
}

// Person 3 at hour 2 (OCHO) is in room 2 with ELISA; MIRNA is alone in room 1 on the left and
// FILOMENA and GERARDO are in room 3 on the right.
TEST(DetectivePregunta, CadaClausulaTieneSuPropiaSacadaDelCuarentaPorCiento) {
    // Int(Rnd * 10) < 4: a draw of 0.39 (3) allows a clause, 0.4 (4) does not, for each of the three in turn
    // while the other two are refused.
    const QString colas[3] = {", ESTABA CONMIGO ELISA MORVA", ", VI A MIRNA SOLDEVI EN EL HALL",
                              ", VI A FILOMENA GASTRELL EN LA BIBLIOTECA Y A SU LADO ESTABA GERARDO P. LIZANDO"};
    struct Tirada {
        float valor;
        bool sale;
    };
    // Int(0.39 × 10) = 3 passes the test < 4; Int(0.4 × 10) = 4 does not, so 0.4 is the first
    // refused value.
    const Tirada tiradas[] = {{0.0f, true}, {0.39f, true}, {0.4f, false}, {0.5f, false}, {0.99f, false}};
    for (int clausula = 0; clausula < 3; ++clausula) {
        for (const Tirada& t : tiradas) {
            SCOPED_TRACE(testing::Message() << "clause " << clausula << " draw " << t.valor);
            Caso c = casoVacio();
            c.Asesino = 1;
            c.Horario[3][2] = 2;
            c.Horario[4][2] = 2;
            c.Horario[1][2] = 1;
            c.Horario[5][2] = 3;
            c.Horario[7][2] = 3;
            c.Hora_pregunta = 2;
            Generador g;
            Guion guion;
            guion.valores = {0.99f, 0.99f, 0.99f};
            // Only the clause under test gets the tried value; 0.99 refuses the other two.
            guion.valores[static_cast<size_t>(clausula)] = t.valor;
            guion.instalar(g);
            Pregunta(c, g);
            // Persons are listed in person order, whoever is asked.
            const QString dice = "DICE QUE A LAS OCHO EL ESTABA EN EL SALON";
            EXPECT_TRUE(c.Texto_aviso.endsWith(dice + (t.sale ? colas[clausula] : QString()))) << c.Texto_aviso;
        }
    }
}

// Declara at the crime hour gives the false room and the three false witnesses, slot 1 on the
// left, slot 2 on the right and slot 3 in the same room; at hour 4 it gives the true room 1.
TEST(DetectivePregunta, ElAsesinoSoloMienteSobreLaHoraDelCrimen) {
    Caso c = casoVacio();
    c.Asesino = 3;
    c.Hora_crimen = 2;
    c.Habitacion_crimen = 5;
    c.Horario[3][2] = 5;
    c.Horario[3][4] = 1;
    c.Habitacion_falsa = 8;
    c.Testigos_falsos = {0, 1, 2, 4};
    Declaracion d = Declara(c, 3, 2);
    EXPECT_EQ(d.Habitacion_declarada, 8);
    EXPECT_EQ(d.Vistos_izquierda, std::vector<int>{1});
    EXPECT_EQ(d.Vistos_derecha, std::vector<int>{2});
    EXPECT_EQ(d.Vistos_mismo, std::vector<int>{4});
    EXPECT_EQ(Declara(c, 3, 4).Habitacion_declarada, 1);

    c.Hora_pregunta = 2;
    Generador g;
    Guion guion;
    guion.valores = {0.0f, 0.0f, 0.0f};
    guion.instalar(g);
    Pregunta(c, g);
    // With all clauses allowed, the lie reads as a real statement: the false room 8 (LA SALITA)
    // has room 7, the terrace, on its left and wraps to room 1, the hall, on its right.
    EXPECT_TRUE(
        c.Texto_aviso.endsWith("DICE QUE A LAS OCHO EL ESTABA EN LA SALITA, ESTABA CONMIGO ELISA MORVA, "
                               "VI A MIRNA SOLDEVI EN LA TERRAZA, VI A ARMANDO QUESTIL EN EL HALL"))
        << c.Texto_aviso;
}

// Only the murderer lies, so MIRNA in room 3 truthfully reports GERARDO in room 2, the room on her
// left, at the crime hour.
TEST(DetectivePregunta, UnVecinoPuedeNombrarAlAsesinoEnLaHabitacionDelCrimen) {
    Caso c = casoVacio();
    c.Asesino = 7;
    c.Hora_crimen = 4;
    c.Habitacion_crimen = 2;
    c.Horario[7][4] = 2;
    c.Horario[1][4] = 3;  // MIRNA next door, in the library
    Declaracion d = Declara(c, 1, 4);
    EXPECT_EQ(d.Habitacion_declarada, 3);
    EXPECT_EQ(d.Vistos_izquierda, std::vector<int>{7});
}

// At hour 1 the victim is still alive, so all six people other than the one asked are named,
// joined by " Y ".
TEST(DetectivePregunta, SeisPersonasEnUnaHabitacionSeNombranTodas) {
    Caso c = casoVacio();
    c.Victima = 6;
    c.Hora_crimen = 5;
    c.Asesino = 7;
    for (int p = 1; p <= 7; ++p) c.Horario[p][1] = 4;  // the victim too, before the crime
    c.Hora_pregunta = 1;
    Generador g;
    Guion guion;
    // 0.0 allows the same-room clause; 0.9 refuses the two neighbour clauses.
    guion.valores = {0.0f, 0.9f, 0.9f};
    guion.instalar(g);
    Pregunta(c, g);
    EXPECT_TRUE(c.Texto_aviso.endsWith(
        "ESTABA EN LA COCINA, ESTABA CONMIGO MIRNA SOLDEVI Y ARMANDO QUESTIL Y ELISA MORVA Y FILOMENA GASTRELL"
        " Y ROSALBA QUINTE Y GERARDO P. LIZANDO"))
        << c.Texto_aviso;
}

// Before answering, everyone else in the detective's room walks out one room left or right, the
// victim included, and the one asked is moved into it.
TEST(DetectivePregunta, LosDemasSalenDeLaHabitacionYSoloSeQuedaElInterrogado) {
    Caso c = casoVacio();
    c.Habitacion_actual = 1;
    c.Paseo[1].Habitacion = 1;
    c.Paseo[2].Habitacion = 1;
    c.Paseo[6].Habitacion = 1;  // the victim walks out like the others
    c.Paseo[3].Habitacion = 5;  // the questioned one comes along
    Generador g;
    Guion guion;
    // One draw per person leaving, in person order 1, 2, 6: here 0.7 sends a person left (1 to 8)
    // and 0.2 right (1 to 2); the three 0.9 draws refuse every clause.
    guion.valores = {0.7f, 0.2f, 0.7f, 0.9f, 0.9f, 0.9f};  // 1 left (8), 2 right (2), 6 left (8); no clauses
    guion.instalar(g);
    Pregunta(c, g);
    EXPECT_EQ(c.Paseo[3].Habitacion, 1);
    EXPECT_EQ(c.Paseo[1].Habitacion, 8);
    EXPECT_EQ(c.Paseo[2].Habitacion, 2);
    EXPECT_EQ(c.Paseo[6].Habitacion, 8);
    EXPECT_EQ(c.Persona_hueco, (std::array<int16_t, 6>{3, 0, 0, 0, 0, 0}));
}

// Someone who has answered refuses until three other people have answered: 3 is refused after 1
// and 2, and answers again after 1, 2 and 4.
TEST(DetectivePregunta, NegativasHastaOtrasTresRespuestas) {
    Caso c = casoVacio();
    for (int p = 1; p <= 7; ++p) c.Paseo[p].Habitacion = 4;
    c.Habitacion_actual = 4;
    Generador g;
    g.fijarFuentePrueba([] { return 0.9f; });  // everybody else walks out to the left, no clauses

    struct Paso {
        int persona;
        Respuesta esperada;
        int preguntas;
    };
    // Refusals leave the question count as it was, as the repeated counts show.
    const Paso pasos[] = {
        {3, Respuesta::Contestada, 1}, {3, Respuesta::Rechazada, 1}, {1, Respuesta::Contestada, 2},
        {2, Respuesta::Contestada, 3}, {3, Respuesta::Rechazada, 3}, {4, Respuesta::Contestada, 4},
        {3, Respuesta::Contestada, 5}, {4, Respuesta::Rechazada, 5},
    };
    for (const Paso& p : pasos) {
        c.Persona_elegida = static_cast<int16_t>(p.persona);
        // The earlier answer sent everyone else out to the left, so the next person is put back in
        // room 4 before being asked.
        c.Paseo[p.persona].Habitacion = 4;
        const auto espera = c.Espera_pregunta;
        EXPECT_EQ(Pregunta(c, g), p.esperada) << p.persona;
        EXPECT_EQ(c.Num_preguntas, p.preguntas);
        if (p.esperada == Respuesta::Rechazada) {
            EXPECT_EQ(c.Espera_pregunta, espera);
            // Sex 1 takes "LO", any other "LA": person 3 gets "LO ACABAS", person 4 "LA ACABAS".
            const QString final = Sexo_persona(p.persona) == 1 ? " LO ACABAS" : " LA ACABAS";
            EXPECT_EQ(c.Texto_aviso, P28 + "A " + Nombre_persona(p.persona) + final +
                                         " DE INTERROGAR, NO SE PUEDE ACOSAR DE ESA MANERA" + P28);
        }
    }
}

// A refusal returns before anyone walks out, so the empty script is never touched and the wait
// value stays 2.
TEST(DetectivePregunta, UnaNegativaNoSacaNadaTrasLaSalida) {
    Caso c = casoVacio();
    c.Espera_pregunta[3] = 2;
    Generador g;
    Guion guion;  // nobody else is in the room: no draw at all
    guion.instalar(g);
    EXPECT_EQ(Pregunta(c, g), Respuesta::Rechazada);
    EXPECT_EQ(guion.usados, 0);
    EXPECT_EQ(c.Espera_pregunta[3], 2);
}

// ---- Accusing ----------------------------------------------------------------------------------------------

TEST(DetectiveAcusacion, TablaDeVeredictos) {
    // In normal mode only person 7 at hour 5 wins and the count is untouched. In a mission, fewer
    // than 13 questions means cheating whatever the accusation, and the count drops by one (12 to
    // 11, 0 to −1); from 13 on the accusation is judged as in normal mode.
    struct Caso_ {
        bool mision;
        int preguntas, persona, hora;
        Veredicto veredicto;
        int despues;
    };
    const Caso_ casos[] = {
        {false, 0, 7, 5, Veredicto::Acierto, 0}, {false, 0, 7, 4, Veredicto::Fallo, 0},
        {false, 3, 1, 5, Veredicto::Fallo, 3},   {true, 12, 7, 5, Veredicto::Trampas, 11},
        {true, 0, 1, 1, Veredicto::Trampas, -1}, {true, 13, 7, 5, Veredicto::Acierto, 13},
        {true, 13, 2, 5, Veredicto::Fallo, 13},  {true, 20, 7, 1, Veredicto::Fallo, 20},
    };
    for (const Caso_& k : casos) {
        Caso c = casoVacio();
        c.Modo_mision = k.mision;
        c.Num_preguntas = k.preguntas;
        c.Persona_elegida = static_cast<int16_t>(k.persona);
        c.Hora_pregunta = static_cast<int16_t>(k.hora);
        EXPECT_EQ(Juzga_acusacion(c), k.veredicto) << k.preguntas << " " << k.persona << " " << k.hora;
        EXPECT_EQ(c.Num_preguntas, k.despues);
    }
}

TEST(DetectiveAcusacion, Textos) {
    Caso c = casoVacio();
    c.Persona_elegida = 4;
    c.Hora_pregunta = 3;
    // Palabra_hora ends in a space, so the hour is followed by two spaces before the question
    // mark.
    EXPECT_EQ(Texto_pregunta_acusacion(c),
              "¿ QUIERES ACUSAR A ELISA MORVA DEL CRIMEN COMETIDO Y QUE LO HIZO A LAS NUEVE  ?");
    // Outside a mission the failure reveals the murderer and the crime hour, here GERARDO P.
    // LIZANDO at ONCE (hour 5).
    EXPECT_EQ(Texto_fallo(c, false),
              " LO SIENTO, SE LE RESCINDE EL CONTRATO COMO DETECTIVE \r\n\r\n"
              " EL CRIMEN FUE COMETIDO POR GERARDO P. LIZANDO A LAS ONCE ");
    EXPECT_EQ(Texto_fallo(c, true),
              " LO SIENTO, SE LE RESCINDE EL CONTRATO COMO DETECTIVE \r\n\r\n"
              " VOLVEMOS A MODO NORMAL, LA MISION NO SE CUMPLIO");
}

// ---- Timer -------------------------------------------------------------------------------------------------

TEST(DetectiveTemporizador, LaMarquesinaAvanzaYVuelveAEmpezar) {
    // Each call returns up to 35 characters from Posicion_aviso, then advances one; near the end
    // the window shrinks, so tick 67 gets the last 34 and tick 100 only the last character.
    Caso c;
    QString texto;
    for (int i = 0; i < 100; ++i) texto += QChar(u'A' + i % 26);
    c.Texto_aviso = texto;
    c.Posicion_aviso = 0;
    QString leyenda;
    for (int tic = 1; tic <= 101; ++tic) {
        leyenda = Avanza_aviso(c);
        if (tic == 1) {
            EXPECT_EQ(leyenda, texto.mid(0, 35));
        }
        if (tic == 66) {
            EXPECT_EQ(leyenda, texto.mid(65, 35));
        }
        if (tic == 67) {
            EXPECT_EQ(leyenda, texto.mid(66));
        }
        if (tic == 100) {
            EXPECT_EQ(leyenda, texto.mid(99, 1));
        }
    }
    // Tick 101 wrapped to the start, so the position ends one past it.
    EXPECT_EQ(c.Posicion_aviso, 1);
    EXPECT_EQ(leyenda, texto.mid(0, 35));
}

// Everyone waits in room 5 with count 100 while the detective is in room 4; only person 2 runs out
// this tick, and the victim, at 0 as well, never moves.
TEST(DetectiveTemporizador, SoloUnPasoDentroDeLaHabitacionRehaceLaVista) {
    Caso c = casoVacio();
    c.Habitacion_actual = 4;
    for (int p = 1; p <= 7; ++p) c.Paseo[p] = {5, 100};
    c.Paseo[2] = {5, 0};  // its count runs out now
    c.Paseo[6] = {3, 0};  // the victim never wanders
    c.Texto_aviso = "SIN CAMBIOS";

    struct Caso_ {
        float paso, lado;
        int sala;
        bool vista;
    };
    for (const Caso_& k : {Caso_{0.5f, 0.0f, 5, false}, Caso_{0.2f, 0.7f, 6, false}, Caso_{0.2f, 0.2f, 4, true}}) {
        Caso d = c;
        Generador g;
        Guion guion;
        // Person 2's draws come in order: the new count (0.0 gives 150), the step (0.5 stays put,
        // lower moves) and only on a move the side: 0.7 goes to room 6, 0.2 to room 4.
        guion.valores = {0.0f, k.paso};
        if (k.paso < 0.5f) guion.valores.push_back(k.lado);
        guion.instalar(g);
        // Pasea reports true, rebuilding the view and text, only when someone steps into the
        // detective's room.
        EXPECT_EQ(Pasea(d, g), k.vista);
        EXPECT_EQ(d.Paseo[2].Habitacion, k.sala);
        EXPECT_EQ(d.Paseo[2].Cuenta, 150);
        EXPECT_EQ(d.Paseo[1].Cuenta, 99);
        EXPECT_EQ(d.Paseo[6].Cuenta, 0);
        EXPECT_EQ(d.Paseo[6].Habitacion, 3);
        if (k.vista) {
            EXPECT_EQ(d.Persona_hueco[0], 2);
            EXPECT_TRUE(d.Texto_aviso.endsWith(" VES A ARMANDO QUESTIL"));
        } else {
            EXPECT_EQ(d.Texto_aviso, "SIN CAMBIOS");
        }
    }

    // With Se_mueven off nothing happens: no draw is made and no count goes down.
    c.Se_mueven = false;
    Generador g;
    Guion nada;
    nada.instalar(g);
    EXPECT_FALSE(Pasea(c, g));
    EXPECT_EQ(c.Paseo[1].Cuenta, 100);
}

TEST(DetectiveTemporizador, UnaCuentaDeNTicsDaLaOportunidadEnElTicNMasUno) {
    // A person's chance to wander comes on the tick that takes the count below 0, so a count of n waits n ticks
    // and takes it on the next one; the counts drawn then, 150 and 299, mean 151 and 300 more ticks.
    for (int cuenta : {0, 1, 2, 150, 299}) {
        SCOPED_TRACE(testing::Message() << "count " << cuenta);
        Caso c = casoVacio();
        for (int p = 1; p <= Num_personas; ++p) c.Paseo[p].Cuenta = 10000;  // nobody else wanders meanwhile
        c.Paseo[2].Cuenta = static_cast<int16_t>(cuenta);
        Generador g;
        Guion guion;
        // Each chance: the new count (0.0 draws 150, 0.999 draws 299), then 0.9, which keeps the person in place.
        guion.valores = {0.0f, 0.9f, 0.999f, 0.9f, 0.0f, 0.9f};
        guion.instalar(g);
        std::vector<int> oportunidades;
        // For a count of 0 the chances come at ticks 1, 152 and 452.
        const int ultimo = cuenta + 1 + 151 + 300;
        for (int tic = 1; tic <= ultimo; ++tic) {
            const int antes = guion.usados;
            Pasea(c, g);
            if (guion.usados != antes) oportunidades.push_back(tic);
        }
        EXPECT_EQ(oportunidades, (std::vector<int>{cuenta + 1, cuenta + 1 + 151, ultimo}));
        // Every 0.9 step draw kept person 2 in room 6, where casoVacio put it.
        EXPECT_EQ(c.Paseo[2].Habitacion, 6);
    }
}

// With every draw the same value, victim and murderer, the false and real rooms and the three
// witnesses cannot come apart through fresh random values, yet the case must still keep the rules
// checked above.
TEST(DetectivePreparacion, UnaFuenteQueSeRepiteAunDaUnCasoValido) {
    for (float v : {0.0f, 0.05f, 0.5f, 0.999f}) {
        Generador g;
        g.fijarFuentePrueba([v] { return v; });
        Caso c;
        Prepara_caso(c, g);
        SCOPED_TRACE(v);
        EXPECT_NE(c.Victima, c.Asesino);
        EXPECT_NE(c.Habitacion_falsa, c.Habitacion_crimen);
        std::set<int> testigos(c.Testigos_falsos.begin() + 1, c.Testigos_falsos.end());
        EXPECT_EQ(testigos.size(), 3u);
        EXPECT_EQ(testigos.count(c.Victima) + testigos.count(c.Asesino), 0u);
        for (int p = 1; p <= 7; ++p) EXPECT_EQ(c.Horario[p][c.Hora_crimen] == c.Habitacion_crimen, p == c.Asesino);
    }
}
