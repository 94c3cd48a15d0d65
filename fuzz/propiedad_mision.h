#pragma once
// The mission-code reader on any typed text, for the three games. An accepted code whose word is made of the
// letters and blanks a sender can type must come out of the writer the same: writing its word and fields again
// gives a code that reads back to them. (Other characters are shifted without wrapping, so they need not.) The
// round trip compares what the code carries: the simulator's third field is a filler letter (F3_es_dato).
#include "fuzz_comun.h"
#include "logic/app/mision/codigo_mision.h"
#include "platform/error.h"
#include "platform/texto.h"

#include <cstddef>
#include <cstdint>

namespace fuzz::mision {

// The seed corpus (fuzz/corpus/fuzz_mision): one code of each game, and the whole alphabet in each game's codes.
inline void escribirSemillas(const QDir& dir) {
    using ::mision::Escribe_codigo;
    using ::mision::Juego;
    fuzz::guardar(dir, "detective",
                  plataforma::aCp1252(Escribe_codigo(QStringLiteral("EL MAYORDOMO"), 3, 5, 9, Juego::Detective)));
    fuzz::guardar(
        dir, "destructor",
        plataforma::aCp1252(Escribe_codigo(QStringLiteral("ATAQUE AL AMANECER"), 4, 3, 8, Juego::Destructor)));
    fuzz::guardar(dir, "submarino",
                  plataforma::aCp1252(Escribe_codigo(QStringLiteral("TORPEDO"), 6, 2, 1, Juego::Submarino)));
    // Every letter a sender can type, in each game's code: a word holds 17 characters, so two codes a game.
    struct Juego_campos {
        const char* nombre;
        Juego juego;
        int f1, f2, f3;
    };
    for (const Juego_campos& j :
         {Juego_campos{"detective", Juego::Detective, 3, 5, 9}, Juego_campos{"destructor", Juego::Destructor, 4, 3, 8},
          Juego_campos{"submarino", Juego::Submarino, 6, 2, 1}}) {
        const QString nombre = QString::fromLatin1(j.nombre);
        fuzz::guardar(
            dir, nombre + QStringLiteral("_abecedario_1"),
            plataforma::aCp1252(Escribe_codigo(QStringLiteral("ABCDEFGHI JKLMNOP"), j.f1, j.f2, j.f3, j.juego)));
        fuzz::guardar(dir, nombre + QStringLiteral("_abecedario_2"),
                      plataforma::aCp1252(Escribe_codigo(QStringLiteral("QRSTU VWXYZ"), j.f1, j.f2, j.f3, j.juego)));
    }
}

// The property on one input; raises InvarianteRota when it breaks.
inline void propiedad(const uint8_t* datos, size_t tamaño) {
    using namespace ::mision;
    const QString texto =
        plataforma::desdeCp1252(QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamaño)));
    for (const Juego juego : {Juego::Detective, Juego::Destructor, Juego::Submarino}) {
        try {
            const Codigo_leido l = Lee_codigo(texto, juego);
            if (!l.aceptado()) continue;
            fuzz::comprobar(Campos_validos(juego, l.F1, l.F2, l.F3), "campos aceptados válidos");
            fuzz::comprobar(l.Palabra_secreta.size() == 17, "palabra de 17 caracteres");
            bool tecleable = true;
            for (const QChar c : l.Palabra_secreta) tecleable = tecleable && (c == u' ' || (c >= u'A' && c <= u'Z'));
            if (!tecleable) continue;
            const QString otra = Escribe_codigo(l.Palabra_secreta, l.F1, l.F2, l.F3, juego);
            const Codigo_leido r = Lee_codigo(otra, juego);
            fuzz::comprobar(r.aceptado() && r.F1 == l.F1 && r.F2 == l.F2 && (!F3_es_dato(juego) || r.F3 == l.F3) &&
                                r.Palabra_secreta == l.Palabra_secreta,
                            "un código aceptado se vuelve a escribir igual");
        } catch (const plataforma::ErrorPlataforma&) {
            // A reader that raises a numbered error is a fault of its own kind, but not a crash.
        }
    }
}

}  // namespace fuzz::mision
