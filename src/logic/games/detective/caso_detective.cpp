/*
 * Holds the detective game's fixed tables, each built once as a function-local static and indexed
 * from 1, together with the rules that act on a Caso. Every random draw goes through `sorteo`, so
 * the order of calls and of loops fixes the sequence taken from the generator. Prepara_caso draws
 * a whole case. Mira_personas rebuilds the room's slots and its marquee text, and the moves,
 * Pregunta and Pasea all call it. Pregunta builds its statement from Declara. Avanza_aviso scrolls
 * whatever text the other rules last left in Texto_aviso.
 */
#include "logic/games/detective/caso_detective.h"

#include "logic/games/azar/sorteo_acotado.h"

#include <algorithm>

namespace detective {

namespace {

// A table row holding a person's name and sex, where 1 is a man and 2 a woman; index 0 holds sex
// 0.
struct Persona {
    QString nombre;
    int sexo;
};

// Num_personas + 1 entries with an empty entry 0, so a person number indexes the table directly.
const std::array<Persona, Num_personas + 1>& personas() {
    static const std::array<Persona, Num_personas + 1> t = {{
        {QString(), 0},
        {QStringLiteral("MIRNA SOLDEVI"), 2},
        {QStringLiteral("ARMANDO QUESTIL"), 1},
        {QStringLiteral("BRUNO FELTA"), 1},
        {QStringLiteral("ELISA MORVA"), 2},
        {QStringLiteral("FILOMENA GASTRELL"), 2},
        {QStringLiteral("ROSALBA QUINTE"), 2},
        {QStringLiteral("GERARDO P. LIZANDO"), 1},
    }};
    return t;
}

const std::array<QString, Num_habitaciones + 1>& habitaciones() {
    static const std::array<QString, Num_habitaciones + 1> t = {
        QString(),
        QStringLiteral("EL HALL"),
        QStringLiteral("EL SALON"),
        QStringLiteral("LA BIBLIOTECA"),
        QStringLiteral("LA COCINA"),
        QStringLiteral("LA HABITACION"),
        QStringLiteral("EL BAÑO"),
        QStringLiteral("LA TERRAZA"),
        QStringLiteral("LA SALITA"),
    };
    return t;
}

const std::array<QString, Num_horas + 1>& horas() {
    static const std::array<QString, Num_horas + 1> t = {
        QString(),
        QStringLiteral("SIETE "),
        QStringLiteral("OCHO "),
        QStringLiteral("NUEVE "),
        QStringLiteral("DIEZ "),
        QStringLiteral("ONCE "),
    };
    return t;
}

const std::array<QString, Num_frases + 1>& frases() {
    static const std::array<QString, Num_frases + 1> t = {
        QString(),
        QStringLiteral("HA CONTENIDO SUS NERVIOS Y SE PREPARA PARA CONTESTARTE "),
        QStringLiteral("PENSABA IRSE, PERO TU ERES EL DETECTIVE "),
        QStringLiteral("DESCONFIA QUE PUEDAS ENCONTRAR AL CULPABLE "),
        QStringLiteral("SE DETIENE BRUSCAMENTE Y CONTIENE LA RESPIRACION "),
        QStringLiteral("DEJA DE FUMAR PARA CONTESTARTE "),
        QStringLiteral("SE PREPARA MUY TRAQUILAMENTE "),
        QStringLiteral("SU CARA HA PALIDECIDO POR UNOS INSTANTES "),
        QStringLiteral("SE HA ASUSTADO, PERO SE REPONE RAPIDAMENTE "),
        QStringLiteral("PIENSA MARCHARSE LO ANTES POSIBLE "),
        QStringLiteral("CON SU ORGULLO DEMUESTRA POCA INTENCION DE AYUDARTE "),
        QStringLiteral("SE HACE UNA IDEA POCO PRECISA DE SU SITUACION "),
        QStringLiteral("SIEMPRE TAN BROMISTA, PERO POCO CONVINCENTE "),
        QStringLiteral("DE GRAN ASTUCIA, PERO NUNCA PODRA ENGAÑARTE "),
        QStringLiteral("NUNCA PARA DE HABLAR ESTA COTORRA PARLANCHINA "),
        QStringLiteral("NORMALMENTE HABLA POCO, DEMASIADO POCO "),
        QStringLiteral("SIEMPRE CON ACTITUDES SOSPECHOSAS "),
        QStringLiteral("DE GRAN HABILIDAD PARA ESQUIVAR LAS PREGUNTAS "),
        QStringLiteral("NO LE GUSTAN LAS MENTIRAS, PERO AHORA ES DIFERENTE "),
        QStringLiteral("¿ SOSPECHARIAS DE UNA PERSONA ASI ? "),
        QStringLiteral("SE SENTIRIA MAL SI NO LE PREGUNTAS "),
        QStringLiteral("DE GRANDES VIRTUDES PERO ESCASAS INTENCIONES "),
        QStringLiteral("NO PARA DE PROTESTAR, SIEMPRE IGUAL "),
    };
    return t;
}

// Int(Rnd * n) + k, the draw every rule of the game uses.
int16_t sorteo(plataforma::Generador& g, int n, int k) {
    return static_cast<int16_t>(plataforma::SorteoEnTabla(g, n) + k);
}

// Int(Rnd * n) + k drawn again until `vale` accepts it (with the games' bound on such loops).
template <class Vale>
int16_t sorteoHasta(plataforma::Generador& g, int n, int k, Vale vale) {
    // The draw is made without the offset k and the test adds k back before calling `vale`. A
    // negative result from the bounded loop is clamped to 0, which gives k.
    const int v = azar::Sorteo_acotado(
        n, [&] { return sorteo(g, n, 0); }, [&](int d) { return vale(d + k); });
    return static_cast<int16_t>(std::max(v, 0) + k);
}

// One shared empty string with static lifetime, so an out-of-range lookup can still return a
// reference that stays valid.
const QString& vacio() {
    static const QString v;
    return v;
}

template <class T>
const QString& enTabla(const T& tabla, int n) {
    // Both index 0 and anything past the end give the empty string: Nombre_habitacion(9) is empty
    // because the table holds 9 entries, 0..8.
    return n >= 1 && n < static_cast<int>(tabla.size()) ? tabla[static_cast<size_t>(n)] : vacio();
}

// Appends a clause's list: the first person with its own lead-in, every further one with " Y ..." or
// " Y A SU LADO ESTABA ".
void añadeClausula(QString& texto, const std::vector<int>& lista, const QString& primero, const QString& tras,
                   const QString& siguiente) {
    // An empty list appends nothing, and `tras` follows only the first name. For the list {3, 5}
    // with ", VI A ", " EN " plus the room name, and yA, the result is ", VI A " name 3 " EN "
    // room, then " Y A SU LADO ESTABA " name 5.
    for (size_t i = 0; i < lista.size(); ++i) {
        if (i == 0)
            texto += primero + Nombre_persona(lista[i]) + tras;
        else
            texto += siguiente + Nombre_persona(lista[i]);
    }
}

}  // namespace

const QString& Nombre_persona(int n) {
    return n >= 1 && n <= Num_personas ? personas()[static_cast<size_t>(n)].nombre : vacio();
}
// An out-of-range number gives 0, which Pregunta treats as a woman because only 1 counts as a man.
int Sexo_persona(int n) { return n >= 1 && n <= Num_personas ? personas()[static_cast<size_t>(n)].sexo : 0; }
const QString& Nombre_habitacion(int n) { return enTabla(habitaciones(), n); }
const QString& Palabra_hora(int h) { return enTabla(horas(), h); }
const QString& Frase_actitud(int n) { return enTabla(frases(), n); }
// Built once from 28 '.' characters and shared by every marquee text.
const QString& Puntos_aviso() {
    static const QString p(28, QChar(u'.'));
    return p;
}

// Any room of 8 or more wraps to 1, and any room of 1 or less (0 included) wraps to 8. A declared
// room of 0 therefore has 8 and 1 as its sides.
int Derecha(int habitacion) { return habitacion >= Num_habitaciones ? 1 : habitacion + 1; }
int Izquierda(int habitacion) { return habitacion <= 1 ? Num_habitaciones : habitacion - 1; }

// The question state is reset before any draw, so a new case never inherits a question count, a
// pending wait or occupied slots.
void Prepara_caso(Caso& c, plataforma::Generador& g) {
    c.Hora_pregunta = 1;
    c.Num_preguntas = 0;
    c.Se_mueven = true;
    c.Persona_hueco.fill(0);

    // Victim, murderer and hour.
    if (c.Modo_mision) {
        c.Victima = c.Victima_mision;
        c.Asesino = c.Asesino_mision;
        // Hora_mision is in o'clock, 7 to 11, and subtracting 6 gives the hour index 1..5; for
        // example 9 o'clock gives 3, "NUEVE ". In mission mode neither this nor the pair takes any
        // draw, so every later draw comes earlier in the sequence.
        c.Hora_crimen = static_cast<int16_t>(c.Hora_mision - 6);
    } else {
        c.Hora_crimen = sorteo(g, Num_horas, 1);
        // Both are drawn again, as a pair, until they differ.
        const int par = azar::Sorteo_acotado(
            Num_personas * Num_personas,
            [&] {
                const int victima = sorteo(g, Num_personas, 0);
                return victima * Num_personas + sorteo(g, Num_personas, 0);
            },
            [](int v) { return v / Num_personas != v % Num_personas; });
        // The pair is victim * 7 + murderer, each counted from 0, in 0..48. For example 10 gives
        // victim 10 / 7 + 1 = 2 and murderer 10 % 7 + 1 = 4. A pair such as 16 (2, 2) is rejected.
        c.Victima = static_cast<int16_t>(par / Num_personas + 1);
        c.Asesino = static_cast<int16_t>(par % Num_personas + 1);
    }

    // The detective starts where the body lies.
    c.Habitacion_crimen = sorteo(g, Num_habitaciones, 1);
    c.Habitacion_actual = c.Habitacion_crimen;

    // The timetable of the evening: nobody but the murderer in the crime room at the crime hour, and the victim
    // nowhere from then on.
    for (auto& fila : c.Horario) fila.fill(0);
    // The timetable is filled person by person and hour by hour within each person, and this order
    // fixes which draw lands in which cell.
    for (int p = 1; p <= Num_personas; ++p) {
        for (int h = 1; h <= Num_horas; ++h) {
            int16_t& sitio = c.Horario[p][h];
            // From the crime hour on, the victim's cells are 0 and take no draw.
            if (p == c.Victima) {
                sitio = h < c.Hora_crimen ? sorteo(g, Num_habitaciones, 1) : int16_t(0);
            } else {
                // At the crime hour every person but the victim is kept out of the crime room, the
                // murderer included. The murderer's cell still takes its draws here and is only
                // overwritten after the loop.
                if (h == c.Hora_crimen)
                    sitio = sorteoHasta(g, Num_habitaciones, 1, [&](int s) { return s != c.Habitacion_crimen; });
                else
                    sitio = sorteo(g, Num_habitaciones, 1);
            }
        }
    }
    // Set after the loop so that it is the one exception to the rule above. Other people's
    // statements for the crime hour can then list the murderer as seen in a room beside theirs.
    c.Horario[c.Asesino][c.Hora_crimen] = c.Habitacion_crimen;

    // The murderer's lie.
    c.Habitacion_falsa = sorteoHasta(g, Num_habitaciones, 1, [&](int s) { return s != c.Habitacion_crimen; });
    // Witness n must differ from the murderer, the victim and witnesses 1..n-1 only, so the calls
    // must run in the order 1, 2, 3. At least three of the seven people always qualify.
    auto testigo = [&](int n) {
        c.Testigos_falsos[n] = sorteoHasta(g, Num_personas, 1, [&](int t) {
            bool repetido = t == c.Asesino || t == c.Victima;
            for (int k = 1; k < n; ++k) repetido = repetido || t == c.Testigos_falsos[k];
            return !repetido;
        });
    };
    testigo(1);
    testigo(2);
    testigo(3);

    // The present: where each one walks now, when each may wander next, and each one's manner.
    for (int i = 1; i <= Num_personas; ++i) {
        // The present room, a wander countdown of 150..299 ticks and an attitude phrase 1..22,
        // drawn in this order for each person.
        c.Paseo[i].Habitacion = sorteo(g, Num_habitaciones, 1);
        c.Paseo[i].Cuenta = sorteo(g, 150, 150);
        c.Actitud_persona[i] = sorteo(g, Num_frases, 1);
        c.Espera_pregunta[i] = 0;
    }

    // Position 0 makes the first Avanza_aviso tick show the text from its first character.
    c.Posicion_aviso = 0;
    c.Texto_aviso = Puntos_aviso() + QStringLiteral("EL CUERPO DE ") + Nombre_persona(c.Victima) +
                    QStringLiteral(" HA APARECIDO TENDIDO EN ") + Nombre_habitacion(c.Habitacion_actual) +
                    Puntos_aviso();
}

// Uses the present rooms in Paseo, not the timetable. The slots and the marquee are rebuilt from
// scratch on each call.
void Mira_personas(Caso& c) {
    c.Posicion_aviso = 0;
    c.Texto_aviso =
        Puntos_aviso() + QStringLiteral("ESTAS EN ") + Nombre_habitacion(c.Habitacion_actual) + Puntos_aviso();
    c.Persona_hueco.fill(0);
    int hueco = 0;
    for (int p = 1; p <= Num_personas; ++p) {
        if (p == c.Victima || c.Paseo[p].Habitacion != c.Habitacion_actual) continue;
        // Six slots hold everyone but the victim.
        if (hueco < Num_huecos) c.Persona_hueco[hueco] = static_cast<int16_t>(p);
        // The first person seen takes " VES A " and each later one " Y A ", all after the trailing
        // dots. An empty room leaves only "ESTAS EN" and the room name.
        c.Texto_aviso += (hueco == 0 ? QStringLiteral(" VES A ") : QStringLiteral(" Y A ")) + Nombre_persona(p);
        ++hueco;
    }
}

void Mueve_derecha(Caso& c) {
    // Moving switches the wandering back on, because Pasea does nothing while Se_mueven is false.
    c.Se_mueven = true;
    c.Habitacion_actual = static_cast<int16_t>(Derecha(c.Habitacion_actual));
    Mira_personas(c);
}

void Mueve_izquierda(Caso& c) {
    c.Se_mueven = true;
    c.Habitacion_actual = static_cast<int16_t>(Izquierda(c.Habitacion_actual));
    Mira_personas(c);
}

// For the murderer at the crime hour, each list holds exactly one false witness. Every other
// statement lists everyone whose timetable cell at that hour matches.
Declaracion Declara(const Caso& c, int persona, int hora) {
    Declaracion d;
    if (persona == c.Asesino && hora == c.Hora_crimen) {
        d.Habitacion_declarada = c.Habitacion_falsa;
        d.Vistos_izquierda = {c.Testigos_falsos[1]};
        d.Vistos_derecha = {c.Testigos_falsos[2]};
        d.Vistos_mismo = {c.Testigos_falsos[3]};
        return d;
    }
    // The person's own room can never be its left or right neighbour on the ring of 8, so only the
    // same-room list needs to exclude it.
    d.Habitacion_declarada = c.Horario[persona][hora];
    const int izquierda = Izquierda(d.Habitacion_declarada);
    const int derecha = Derecha(d.Habitacion_declarada);
    for (int i = 1; i <= Num_personas; ++i) {
        const int sitio = c.Horario[i][hora];
        if (sitio == izquierda) d.Vistos_izquierda.push_back(i);
        if (sitio == derecha) d.Vistos_derecha.push_back(i);
        if (i != persona && sitio == d.Habitacion_declarada) d.Vistos_mismo.push_back(i);
    }
    return d;
}

Respuesta Pregunta(Caso& c, plataforma::Generador& g) {
    const int p = c.Persona_elegida;
    const int h = c.Hora_pregunta;
    // An out-of-range choice is refused before anything changes or is drawn.
    if (p < 1 || p > Num_personas) return Respuesta::Rechazada;

    // The questioned person stays; the others in the room walk out, each to a side of its own.
    c.Paseo[p].Habitacion = c.Habitacion_actual;
    for (int i = 1; i <= Num_personas; ++i) {
        if (i == p || c.Paseo[i].Habitacion != c.Habitacion_actual) continue;
        // One draw for each other person present, in person order: 1 sends that person left and 0
        // sends it right.
        c.Paseo[i].Habitacion =
            static_cast<int16_t>(sorteo(g, 2, 0) == 1 ? Izquierda(c.Habitacion_actual) : Derecha(c.Habitacion_actual));
    }
    // The view is rebuilt after the others leave, and the refusal or the statement then replaces
    // the marquee text this sets.
    Mira_personas(c);

    const bool hombre = Sexo_persona(p) == 1;
    // A refusal comes after the moves and their draws but leaves Espera_pregunta and Num_preguntas
    // untouched.
    if (c.Espera_pregunta[p] != 0) {
        c.Posicion_aviso = 0;
        c.Texto_aviso = Puntos_aviso() + QStringLiteral("A ") + Nombre_persona(p) +
                        (hombre ? QStringLiteral(" LO ACABAS") : QStringLiteral(" LA ACABAS")) +
                        QStringLiteral(" DE INTERROGAR, NO SE PUEDE ACOSAR DE ESA MANERA") + Puntos_aviso();
        return Respuesta::Rechazada;
    }

    ++c.Num_preguntas;
    // An answered question sets the person's wait to 3 and lowers every other pending wait by 1.
    // So after asking A, then B, C and D, A's wait runs 3, 2, 1, 0, and A can be asked again only
    // after three other answered questions.
    for (int i = 1; i <= Num_personas; ++i) {
        if (i == p)
            c.Espera_pregunta[i] = 3;
        else if (c.Espera_pregunta[i] > 0)
            --c.Espera_pregunta[i];
    }

    const Declaracion d = Declara(c, p, h);
    c.Posicion_aviso = 0;
    // Palabra_hora ends with a blank, which gives "A LAS NUEVE EL ESTABA EN". The statement
    // carries no trailing dots.
    c.Texto_aviso = Puntos_aviso() + Nombre_persona(p) + QStringLiteral(" ") + Frase_actitud(c.Actitud_persona[p]) +
                    Puntos_aviso() + QStringLiteral("DICE QUE A LAS ") + Palabra_hora(h) +
                    (hombre ? QStringLiteral("EL") : QStringLiteral("ELLA")) + QStringLiteral(" ESTABA EN ") +
                    Nombre_habitacion(d.Habitacion_declarada);

    // Each clause has its own 40% chance, drawn whether its list is empty or not.
    const bool mismo = sorteo(g, 10, 0) < 4;
    // The three draws always happen in the order same room, left, right, whatever the lists hold,
    // so the later sequence does not depend on them.
    const bool izquierda = sorteo(g, 10, 0) < 4;
    const bool derecha = sorteo(g, 10, 0) < 4;
    const QString yA = QStringLiteral(" Y A SU LADO ESTABA ");
    // The same-room clause has no text after the first name, so further names are joined with " Y
    // ".
    if (mismo)
        añadeClausula(c.Texto_aviso, d.Vistos_mismo, QStringLiteral(", ESTABA CONMIGO "), {}, QStringLiteral(" Y "));
    if (izquierda)
        añadeClausula(c.Texto_aviso, d.Vistos_izquierda, QStringLiteral(", VI A "),
                      QStringLiteral(" EN ") + Nombre_habitacion(Izquierda(d.Habitacion_declarada)), yA);
    if (derecha)
        añadeClausula(c.Texto_aviso, d.Vistos_derecha, QStringLiteral(", VI A "),
                      QStringLiteral(" EN ") + Nombre_habitacion(Derecha(d.Habitacion_declarada)), yA);
    return Respuesta::Contestada;
}

Veredicto Juzga_acusacion(Caso& c) {
    // Each refused accusation lowers the count by one more. With 12 answered questions an attempt
    // gives Trampas and leaves 11, so two more answered questions are needed to pass 12.
    if (c.Modo_mision && c.Num_preguntas <= 12) {
        --c.Num_preguntas;
        return Veredicto::Trampas;
    }
    // Both the hour and the person must match; the right person at the wrong hour is a Fallo.
    return c.Hora_pregunta == c.Hora_crimen && c.Persona_elegida == c.Asesino ? Veredicto::Acierto : Veredicto::Fallo;
}

QString Texto_pregunta_acusacion(const Caso& c) {
    return QStringLiteral("¿ QUIERES ACUSAR A ") + Nombre_persona(c.Persona_elegida) +
           QStringLiteral(" DEL CRIMEN COMETIDO Y QUE LO HIZO A LAS ") + Palabra_hora(c.Hora_pregunta) +
           QStringLiteral(" ?");
}

QString Texto_fallo(const Caso& c, bool en_mision) {
    QString t = QStringLiteral(" LO SIENTO, SE LE RESCINDE EL CONTRATO COMO DETECTIVE \r\n\r\n");
    // A failed mission does not reveal the murderer or the hour.
    if (en_mision) return t + QStringLiteral(" VOLVEMOS A MODO NORMAL, LA MISION NO SE CUMPLIO");
    return t + QStringLiteral(" EL CRIMEN FUE COMETIDO POR ") + Nombre_persona(c.Asesino) + QStringLiteral(" A LAS ") +
           Palabra_hora(c.Hora_crimen);
}

QString Avanza_aviso(Caso& c) {
    ++c.Posicion_aviso;
    // Positions count from 1. For a 100-character text, position 100 shows 1 character, and the
    // next tick goes to 101, which exceeds the size and wraps back to 1. Near the end, `mid`
    // returns fewer than 35 characters.
    if (c.Posicion_aviso > c.Texto_aviso.size()) c.Posicion_aviso = 1;
    return c.Texto_aviso.mid(c.Posicion_aviso - 1, Largo_aviso);
}

bool Pasea(Caso& c, plataforma::Generador& g) {
    if (!c.Se_mueven) return false;
    bool entra = false;
    for (int i = 1; i <= Num_personas; ++i) {
        if (i == c.Victima) continue;
        Paseo_persona& paseo = c.Paseo[i];
        // With the pre-decrement, a count of 150 first acts on the 151st tick, so the wait between
        // chances is 151 to 300 ticks.
        if (--paseo.Cuenta >= 0) continue;
        paseo.Cuenta = sorteo(g, 150, 150);
        // Half the chances end without a step, and the new count has already been drawn either
        // way.
        if (sorteo(g, 2, 0) != 0) continue;
        paseo.Habitacion =
            static_cast<int16_t>(sorteo(g, 2, 0) == 0 ? Izquierda(paseo.Habitacion) : Derecha(paseo.Habitacion));
        // Only a step into the detective's room changes the view; walking out leaves it as it is.
        if (paseo.Habitacion == c.Habitacion_actual) {
            Mira_personas(c);
            entra = true;
        }
    }
    return entra;
}

}  // namespace detective
