#pragma once
// The three questions that build a simulator mission on the sender's side: the secret word, the number of
// enemy ships and the scenario. Each answer is asked again, without a message, until it is usable; an empty
// answer (also a cancelled box) cancels the mission.
#include "platform/aleatorio.h"

#include <QString>

#include <functional>
#include <optional>

namespace mision {

// An input box: prompt, title, proposed text -> the answer ("" when cancelled).
using Caja_entrada = std::function<QString(const QString& pregunta, const QString& titulo, const QString& defecto)>;

extern const QString Pregunta_palabra;  // three lines joined by CR LF
extern const QString Pregunta_enemigos;
extern const QString Pregunta_escenario;  // three lines joined by CR LF

// Whether a typed word (already in capitals) can be sent: 5 to 17 characters, each a blank or A-Z.
bool Palabra_valida(const QString& palabra);

// Asks the word, the enemies and the scenario through `caja` and returns the simulator mission code, or
// nothing when the user cancelled one of the boxes. The filler field is drawn from `g` (the program's shared
// generator, in the window).
std::optional<QString> Pregunta_mision_K5193(const Caja_entrada& caja, plataforma::Generador& g);

}  // namespace mision
