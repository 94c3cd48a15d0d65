#pragma once
// A destroyer game without a window for the tests: its own generator and level, a recorder of everything the
// game asks of the window (the sea view drawn on surfaces of its own, so that the target flags are worked out as
// in the window), a fixed clock, and helpers that lay out a board by hand.
#include "logic/games/destructor/juego_destructor.h"
#include "logic/games/destructor/vistas_destructor.h"
#include "platform/lienzo.h"
#include "platform/reloj.h"
#include "support/ventanas_entorno.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

namespace prueba_destructor {

class Avisos_registro : public Avisos_destructor {
public:
    plataforma::Lienzo mar{359, 359}, mapa{93, 93}, fondo{91, 11};
    Juego_destructor* juego = nullptr;
    QPoint ventana;
    vistas_destructor::Etiquetas_resto etiquetas;

    std::vector<QString> anuncios;
    int perdidas = 0;
    std::vector<bool> ganadas;
    int finales = 0;
    int nuevos = 0;
    int pitidos = 0;
    std::vector<QPoint> salpicaduras;
    // Run inside the calls that wait, as a window event served meanwhile would.
    std::function<void(const QString&)> alAnunciar;
    std::function<void()> alPerder;

    void Ver_casillas() override {
        if (!juego) return;
        auto r = vistas_destructor::Ver_casillas(*juego, {mar, mapa, fondo});
        ventana = r.S_ventana;
        etiquetas = r.etiquetas;
    }
    void Anunciar(const QString& m) override {
        anuncios.push_back(m);
        if (alAnunciar) alAnunciar(m);
    }
    void Perdiste() override {
        ++perdidas;
        if (alPerder) alPerder();
    }
    void Ganaste(bool regalo) override { ganadas.push_back(regalo); }
    void Salpicadura(int x, int y) override { salpicaduras.push_back(QPoint(x, y)); }
    void Pitido() override { ++pitidos; }
    void Ver_final() override { ++finales; }
    void Nuevo_juego() override { ++nuevos; }
    QTime Hora() override { return QTime(10, 30, 0); }
    QDate Fecha() override { return QDate(2026, 3, 14); }
};

// A clock of fixed values for the reseed at every start, so that a game depends only on the generator state.
class RelojFijo : public prueba::RelojDePrueba {
public:
    RelojFijo() { reloj().segundos_ = 37800.5; }
};

// Empties the playing area of a started game: open water, no ship placed; fleets of the given sizes kept off the
// board (lost, sunk) until placed by hand with the helpers below.
inline void vaciarTablero(Juego_destructor& juego, int destructores, int submarinos) {
    for (int x = Juego_destructor::Minimo; x <= Juego_destructor::Maximo; ++x)
        for (int y = Juego_destructor::Minimo; y <= Juego_destructor::Maximo; ++y)
            juego.Mapa_mar[x][y] = Juego_destructor::Agua;
    juego.Num_islas = 0;
    juego.Num_destructores = destructores;
    juego.Num_submarinos = submarinos;
    for (int d = 1; d <= destructores; ++d) {
        juego.Destructores[d] = Datos_destructor{};
        juego.Destructores[d].Cargas = juego.Cargas_iniciales;
        juego.Destructores[d].Daño = 2;
        juego.Destructores[d].x = juego.Destructores[d].y = 16;
    }
    for (int s = 1; s <= submarinos; ++s) {
        juego.Submarinos[s] = Datos_submarino{};
        juego.Submarinos[s].Daño = 2;
        juego.Submarinos[s].Cuenta_rumbo = 5;
        juego.Submarinos[s].Cuenta_superficie = 10;
    }
    juego.Destructores_perdidos = destructores;
    juego.Submarinos_hundidos = submarinos;
    juego.Destructor_elegido = 1;
}

inline void ponerDestructor(Juego_destructor& juego, int d, int x, int y, int daño = 0) {
    Datos_destructor& D = juego.Destructores[d];
    if (D.Daño >= 2) --juego.Destructores_perdidos;
    D.x = x;
    D.y = y;
    D.Daño = daño;
    juego.Mapa_mar[x][y] = d;
}

inline void ponerSubmarino(Juego_destructor& juego, int s, int x, int y, int sumergido = 1, int daño = 0) {
    Datos_submarino& S = juego.Submarinos[s];
    if (S.Daño >= 2) --juego.Submarinos_hundidos;
    S.x = x;
    S.y = y;
    S.Sumergido = static_cast<uint8_t>(sumergido);
    S.Daño = daño;
    juego.Mapa_mar[x][y] = Juego_destructor::Agua - s;
}

struct Partida {
    explicit Partida(int16_t nivel_inicial = 1) : nivel(nivel_inicial) { avisos.juego = &juego; }

    plataforma::Generador gen;
    int16_t nivel;
    Avisos_registro avisos;
    Juego_destructor juego{gen, nivel, avisos};

    // Draws in order from `valores`; once they run out, `resto` (or a failure if none).
    void guion(std::vector<float> valores, std::optional<float> resto = std::nullopt) {
        auto cola = std::make_shared<std::deque<float>>(valores.begin(), valores.end());
        gen.fijarFuentePrueba([cola, resto]() -> float {
            if (cola->empty()) {
                if (resto) return *resto;
                ADD_FAILURE() << "draw not scripted";
                return 0.0f;
            }
            float v = cola->front();
            cola->pop_front();
            return v;
        });
    }
    void sinGuion() { gen.fijarFuentePrueba({}); }

    // A value whose Int(v * n) is k.
    static float sorteo(int k, int n) { return (k + 0.5f) / static_cast<float>(n); }

    // A started game whose playing area is then emptied (see vaciarTablero).
    void tableroVacio(int destructores, int submarinos) {
        juego.Inicializar();
        vaciarTablero(juego, destructores, submarinos);
    }
    void destructor(int d, int x, int y, int daño = 0) { ponerDestructor(juego, d, x, y, daño); }
    void submarino(int s, int x, int y, int sumergido = 1, int daño = 0) {
        ponerSubmarino(juego, s, x, y, sumergido, daño);
    }
    void tierra(int x, int y) { juego.Mapa_mar[x][y] = 0; }
};

}  // namespace prueba_destructor
