#pragma once
// The detective game's case: the fixed tables, the state of a case and the rules that change it (preparing a
// case, moving along the ring of rooms, the view of a room, questioning, the verdict of an accusation, the
// marquee and the wandering). No window here: the window F_Detective shows what these rules leave in the case,
// and passes the shared generator in, so that a test can prepare and play a case from a chosen generator state.
#include "platform/aleatorio.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace detective {

constexpr int Num_personas = 7;
constexpr int Num_habitaciones = 8;
constexpr int Num_horas = 5;
constexpr int Num_frases = 22;
constexpr int Num_huecos = 6;
constexpr int Largo_aviso = 35;  // characters of the marquee shown at once

// Fixed tables, indexed from 1 as the game counts (index 0 is empty).
const QString& Nombre_persona(int n);     // 1..7
int Sexo_persona(int n);                  // 1 man, 2 woman
const QString& Nombre_habitacion(int n);  // 1..8
const QString& Palabra_hora(int h);       // 1..5: "SIETE " .. "ONCE ", each with its trailing blank
const QString& Frase_actitud(int n);      // 1..22, each with its trailing blank
const QString& Puntos_aviso();            // 28 full stops

// The rooms lie on a ring: right of 8 is 1, left of 1 is 8.
int Derecha(int habitacion);
int Izquierda(int habitacion);

struct Paseo_persona {
    int16_t Habitacion = 1;  // where the person is now
    int16_t Cuenta = 0;      // timer ticks left before the next chance to wander
};

struct Caso {
    int16_t Victima = 1;
    int16_t Asesino = 2;
    int16_t Hora_crimen = 1;
    int16_t Habitacion_crimen = 1;
    int16_t Habitacion_falsa = 2;
    std::array<int16_t, 4> Testigos_falsos{};                                    // 1..3
    std::array<std::array<int16_t, Num_horas + 1>, Num_personas + 1> Horario{};  // (person, hour): room, 0 nowhere
    std::array<Paseo_persona, Num_personas + 1> Paseo{};                         // 1..7
    std::array<int16_t, Num_personas + 1> Actitud_persona{};                     // 1..7
    std::array<int16_t, Num_personas + 1> Espera_pregunta{};                     // 1..7
    int16_t Hora_pregunta = 1;
    int16_t Habitacion_actual = 1;
    std::array<int16_t, Num_huecos> Persona_hueco{};  // person in each slot, 0 empty
    int16_t Persona_elegida = 1;
    QString Texto_aviso;
    int Posicion_aviso = 0;
    bool Se_mueven = true;
    int Num_preguntas = 0;

    // The received mission (set by the code reader; kept across cases until a decided accusation).
    bool Modo_mision = false;
    int16_t Victima_mision = 1;
    int16_t Asesino_mision = 2;
    int16_t Hora_mision = 7;  // o'clock
    QString Palabra_secreta;
};

// A new case, in the order of draws the game has always used: hour, victim and murderer (or the mission's),
// crime room, the timetable, the false room and the false witnesses, then each person's present room, wander
// countdown and attitude. The detective starts in the crime room, nobody is in the slots, and the marquee
// announces the body. Reseeding the generator from the clock is the caller's first step.
void Prepara_caso(Caso& c, plataforma::Generador& g);

// The view of the detective's room: who is in it now (the victim never shown) fills the slots from 0, and the
// marquee says where the detective is and whom it sees.
void Mira_personas(Caso& c);

// One room to the right or to the left; the view is rebuilt.
void Mueve_derecha(Caso& c);
void Mueve_izquierda(Caso& c);

// What a questioned person claims for an hour: the room and who was in it and in the rooms on each side.
struct Declaracion {
    int Habitacion_declarada = 0;
    std::vector<int> Vistos_mismo;
    std::vector<int> Vistos_izquierda;
    std::vector<int> Vistos_derecha;
};
// The murderer lies about the crime hour (false room, one false witness in each list); everyone else tells
// what the timetable says. Every matching person is listed, however many there are.
Declaracion Declara(const Caso& c, int persona, int hora);

enum class Respuesta { Rechazada, Contestada };

// Questions Persona_elegida about Hora_pregunta: the others in the room leave it, the view is rebuilt, and
// either the refusal (asked again too soon: no counter moves, no more draws) or the statement goes to the
// marquee, with each of its three clauses allowed by its own 40% draw.
Respuesta Pregunta(Caso& c, plataforma::Generador& g);

enum class Veredicto { Trampas, Acierto, Fallo };

// The verdict on accusing Persona_elegida at Hora_pregunta. In a mission, 12 or fewer answered questions is
// cheating: the count goes down by one and nothing is decided. Otherwise right exactly for the murderer at the
// crime hour. The mission mode is left to the caller, which shows the boxes first.
Veredicto Juzga_acusacion(Caso& c);

// The texts of the accusation's boxes.
QString Texto_pregunta_acusacion(const Caso& c);
QString Texto_fallo(const Caso& c, bool en_mision);

// One timer tick of the marquee: the next position (back to 1 past the end) and the caption it shows.
QString Avanza_aviso(Caso& c);

// One timer tick of the wandering (only while Se_mueven): each person but the victim counts down, and at the end
// of the count draws a new count and may step one room. True when somebody stepped into the detective's room, in
// which case the view has been rebuilt.
bool Pasea(Caso& c, plataforma::Generador& g);

}  // namespace detective
