/*
 * Runs the sender's side of a submarine mission: the hidden word, the enemy count and the scenario
 * are asked in that order through the caller's input box. Each question repeats until its answer
 * passes its own check, and an empty answer at any step abandons the rest. The word is padded to a
 * fixed width, and a drawn filler number completes the values handed to Escribe_codigo.
 */
#include "logic/app/mision/mision_k5193.h"

#include "logic/app/mision/codigo_mision.h"
#include "platform/aleatorio.h"
#include "platform/numeros.h"
#include "platform/texto.h"

namespace mision {

const QString Pregunta_palabra = QStringLiteral(
    "INTRODUCE LA PALABRA ESCONDIDA\r\n MINIMO 5 CARACTERES / MAXIMO 17 \r\n--- SOLO LETRAS DEL ALFABETO ---");
const QString Pregunta_enemigos = QStringLiteral("INTRODUCE EL NUMERO DE ENEMIGOS (3-8)");
const QString Pregunta_escenario = QStringLiteral("INTRODUCE EL TIPO DE MISION \r\n1.FONDEADO\r\n2.SIN FONDEAR");

namespace {

// The typed number rounded to a whole number, halves to the even one; a value that does not fit in 16 bits
// is no usable answer.
std::optional<int> numeroTecleado(const QString& respuesta) {
    const double v = plataforma::redondeoPar(plataforma::Val(respuesta));
    // Written as a negated range test so that a NaN also fails it.
    if (!(v >= -32768.0 && v <= 32767.0)) return std::nullopt;
    return static_cast<int>(v);
}

// Asks a number until it lies in [minimo, maximo]; nothing when cancelled.
std::optional<int> preguntaNumero(const Caja_entrada& caja, const QString& pregunta, const QString& defecto, int minimo,
                                  int maximo) {
    const QString titulo = QString::fromLatin1(Titulo_datos_mision);
    for (;;) {
        const QString respuesta = caja(pregunta, titulo, defecto);
        // An empty answer ends the question; an unusable or out-of-range one shows the same box
        // again with the same proposal.
        if (respuesta.isEmpty()) return std::nullopt;
        const auto n = numeroTecleado(respuesta);
        if (n && *n >= minimo && *n <= maximo) return n;
    }
}

}  // namespace

bool Palabra_valida(const QString& palabra) {
    if (palabra.size() < 5 || palabra.size() > 17) return false;
    for (QChar c : palabra)
        if (c != u' ' && (c < u'A' || c > u'Z')) return false;
    return true;
}

std::optional<QString> Pregunta_mision_K5193(const Caja_entrada& caja, plataforma::Generador& g) {
    const QString titulo = QString::fromLatin1(Titulo_datos_mision);

    QString palabra;
    for (;;) {
        palabra = plataforma::mayusculasCp1252(caja(Pregunta_palabra, titulo, QString()));
        // An invalid word reopens the box with an empty proposal.
        if (palabra.isEmpty()) return std::nullopt;
        if (Palabra_valida(palabra)) break;
    }
    // Pads to exactly 17: "GATOS" gains 12 blanks; a valid word is never longer, so left(17) only
    // trims padding.
    palabra = (palabra + QString(17, u' ')).left(17);

    const auto enemigos = preguntaNumero(caja, Pregunta_enemigos, QStringLiteral("3"), 3, 8);
    if (!enemigos) return std::nullopt;
    const auto tipo = preguntaNumero(caja, Pregunta_escenario, QStringLiteral("1"), 1, 2);
    if (!tipo) return std::nullopt;

    const int F1 = *enemigos;
    // The scenario answer 1 or 2 is passed as 2 or 3.
    const int F2 = *tipo + 1;
    // The only value not typed; drawing it advances the caller's shared generator.
    const int F3 = plataforma::Sorteo(g, 10) + 1;
    return Escribe_codigo(palabra, F1, F2, F3, Juego::Submarino);
}

}  // namespace mision
