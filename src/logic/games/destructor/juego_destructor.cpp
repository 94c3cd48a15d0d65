/*
 * Runs a turn-based naval game in which the player's destroyers hunt submarines on the grid
 * Mapa_mar. In the grid, 0 marks land and the frame, Agua open water, 1..Num_destructores a
 * destroyer, and Agua - s submarine s. Inicializar lays out a level; Mover, C_Disparo_Click,
 * P_mar_MouseDown and Dispara_carga act for the chosen destroyer; C_Turno_Click moves and fires
 * every submarine and brings sunk ships back. A won or lost game can restart inside the
 * Avisos_destructor callbacks, so callers note generacion_ beforehand and stop when it has
 * changed.
 */
#include "logic/games/destructor/juego_destructor.h"

#include "logic/games/azar/sorteo_acotado.h"

#include <algorithm>

namespace {

// Rows are levels 1 to 5. Inicializar copies a row's values into the game and draws the torpedo
// chance when the row holds 0 for it.
const Nivel_destructor_tabla Niveles[5] = {
    {"FACIL", "M.FACIL", 5, 3, 20, 25, 20, 2},
    {"MEDIANO", "M.MEDIANO", 6, 4, 30, 20, 20, 2},
    {"DIFICIL", "M.DIFICIL", 7, 7, 35, 18, 20, 2},
    {"MUY DIFICIL", "M.MUY DIFICIL", 8, 9, 35, 17, 20, 0},
    {"UNA LOCURA", "M.UNA LOCURA", 9, 12, 40, 16, 20, 0},
};

// Steps of the submarines' headings 1..8 (index 0 unused), drawn as Azar_en_tabla(8) + 1.
constexpr int Paso_x[9] = {0, 0, 1, 0, -1, 1, 1, -1, -1};
// Heading 1 is up, 2 right, 3 down and 4 left, and 5 to 8 are the diagonals, with y growing
// downward.
constexpr int Paso_y[9] = {0, -1, 0, 1, 0, -1, 1, 1, -1};

QString Con_numero(const char* texto, int n) { return QString::fromLatin1(texto) + QString::number(n); }

}  // namespace

// Any level outside 1..5 reads as level 1.
const Nivel_destructor_tabla& Tabla_nivel(int nivel) { return Niveles[(nivel >= 1 && nivel <= 5 ? nivel : 1) - 1]; }

Juego_destructor::Juego_destructor(plataforma::Generador& generador, int16_t& nivel, Avisos_destructor& avisos)
    : gen_(generador), nivel_(nivel), avisos_(avisos) {
    for (auto& columna : Mapa_mar) columna.fill(0);
}

void Juego_destructor::Casilla_libre(int& x, int& y) {
    constexpr int Ancho = Maximo - Minimo + 1;
    // The pair (x, y) as one index of the playing area, x drawn first.
    const int i = azar::Sorteo_acotado(
        Ancho * Ancho,
        [&] {
            const int cx = Azar_en_tabla(Ancho);
            const int cy = Azar_en_tabla(Ancho);
            // Column cx and row cy pack into one index as cx + Ancho x cy. With Ancho 22, (3, 2)
            // gives 47, which is unpacked below to (Minimo + 3, Minimo + 2).
            return cx + Ancho * cy;
        },
        [&](int k) { return Libre(Mapa_mar[Minimo + k % Ancho][Minimo + k / Ancho]); });
    // The area never fills: at most 30 islands and 21 ships on its 484 cells.
    if (i < 0) return;
    x = Minimo + i % Ancho;
    y = Minimo + i / Ancho;
}

void Juego_destructor::Inicializar() {
    // Bumping the generation tells any caller still inside an older game to stop.
    ++generacion_;
    Hora_inicio = avisos_.Hora();
    Fecha_inicio = avisos_.Fecha();
    Ticks_inicio = avisos_.Ticks();

    Resto_destructores = true;
    Resto_submarinos = true;
    if (Modo_mision) {
        nivel_ = static_cast<int16_t>(Mision_nivel);
        Resto_destructores = Mision_resto_destructores == 3;
        Resto_submarinos = Mision_resto_submarinos == 7;
    }

    gen_.Randomize();

    Num_mensajes = 0;
    Indice_mensaje = 0;
    for (QString& m : Registro_mensajes) m.clear();

    const Nivel_destructor_tabla& fila = Tabla_nivel(nivel_);
    Periodo_resto_enemigo = fila.periodo_resto_enemigo;
    Periodo_mi_resto = fila.periodo_mi_resto;
    Num_destructores = fila.destructores;
    Num_submarinos = fila.submarinos;
    Cargas_iniciales = fila.cargas;
    Titulo_nivel = QString::fromLatin1(Modo_mision ? fila.titulo_mision : fila.titulo);
    // A row value of 0 means the chance is drawn for each game as Azar(2) + 2.
    Prob_torpedo = fila.prob_torpedo != 0 ? fila.prob_torpedo : Azar(2) + 2;

    Destructores_perdidos = 0;
    Submarinos_hundidos = 0;
    Cuenta_resto_enemigo = Periodo_resto_enemigo;
    Cuenta_mi_resto = Periodo_mi_resto;
    Turno = 1;

    // Cells outside Minimo..Maximo form the frame and hold 0 like land, so no ship or submarine
    // can step out of the area.
    for (int x = 1; x < Lado; ++x)
        for (int y = 1; y < Lado; ++y)
            Mapa_mar[x][y] = (x < Minimo || x > Maximo || y < Minimo || y > Maximo) ? 0 : Agua;

    // Islands: a cell may become land only when the ring two cells around it holds none, so that the islands
    // stay small clusters apart from each other and away from the border.
    Num_islas = 0;
    for (int y = Minimo; y <= Maximo; ++y) {
        for (int x = Minimo; x <= Maximo; ++x) {
            bool anillo_libre = true;
            for (int i = -2; i <= 2 && anillo_libre; ++i)
                for (int j = -2; j <= 2; ++j)
                    if ((std::abs(i) == 2 || std::abs(j) == 2) && Mapa_mar[x + i][y + j] == 0) {
                        anillo_libre = false;
                        break;
                    }
            // An eligible cell becomes land when Azar(6) is 0, until Max_islas islands exist.
            if (anillo_libre && Num_islas < Max_islas && Azar(6) == 0) {
                Mapa_mar[x][y] = 0;
                ++Num_islas;
            } else {
                Mapa_mar[x][y] = Agua;
            }
        }
    }

    Modo_disparo = false;
    avisos_.Disposicion_movimiento();
    Destructor_elegido = 1;

    for (auto& d : Destructores) d = Datos_destructor{};
    // Destroyer d is written into the map as the number d itself, so a cell's value names the ship
    // on it.
    for (int d = 1; d <= Num_destructores; ++d) {
        Datos_destructor& D = Destructores[d];
        Casilla_libre(D.x, D.y);
        Mapa_mar[D.x][D.y] = d;
        D.Cargas = Cargas_iniciales;
    }

    for (auto& s : Submarinos) s = Datos_submarino{};
    for (int s = 1; s <= Num_submarinos; ++s) {
        Datos_submarino& S = Submarinos[s];
        Casilla_libre(S.x, S.y);
        S.Daño = 0;
        // Submarine s is stored as Agua - s, and Mover and Dispara_carga recover s as Agua minus
        // the cell's value.
        Mapa_mar[S.x][S.y] = Agua - s;
        S.Cuenta_rumbo = Azar(5) + 3;
        S.Rumbo = Azar_en_tabla(8) + 1;
        S.Cuenta_superficie = Azar(8) + 8;
        S.Sumergido = 1;
    }

    avisos_.Nuevo_juego();
    avisos_.Ver_casillas();
}

void Juego_destructor::Ver_indices(int paso) {
    // With the whole fleet lost, the game restarts instead of choosing a destroyer, so callers
    // must check generacion_ afterwards.
    if (Destructores_perdidos >= Num_destructores) {
        avisos_.Perdiste();
        Mensaje_actual = QStringLiteral("COMIENZA OTRO JUEGO");
        Inicializar();
        return;
    }
    // At most one round of the fleet: the current destroyer is reached again when it is the only one afloat.
    for (int i = 0; i < Num_destructores; ++i) {
        Destructor_elegido += paso;
        if (Destructor_elegido > Num_destructores) Destructor_elegido = 1;
        if (Destructor_elegido < 1) Destructor_elegido = Num_destructores;
        // A destroyer with Daño 2 or more is sunk or withdrawn and is skipped. A paso of -1 walks
        // backward, wrapping from 1 to the last destroyer.
        if (Destructores[Destructor_elegido].Daño < 2) break;
    }
    avisos_.Ver_casillas();
}

void Juego_destructor::Daña_destructor(int d, const QString& mensaje) {
    Datos_destructor& D = Destructores[d];
    ++D.Daño;
    Mensaje_actual = mensaje;
    // A second hit sinks the ship: its cell turns to water and the player's restore countdown
    // starts over.
    if (D.Daño >= 2) {
        Mapa_mar[D.x][D.y] = Agua;
        Cuenta_mi_resto = Periodo_mi_resto;
        ++Destructores_perdidos;
        Mensaje_actual = Con_numero("LO SIENTO,TE HUNDIERON EL NUMERO ", d);
        // Ver_indices may restart the game. Its message then replaces the sinking one and becomes
        // the first entry of the new log printed below.
        Ver_indices(1);
    }
    Imprime_mensaje();
}

void Juego_destructor::Mover(int dx, int dy) {
    const uint64_t gen = generacion_;
    const int d = Destructor_elegido;
    Datos_destructor& D = Destructores[d];
    // Each destroyer moves at most two cells per turn, and C_Turno_Click resets the count.
    if (D.Movimientos < 2) {
        const int v = Mapa_mar[D.x + dx][D.y + dy];
        if (!Tierra_o_destructor(v)) {
            Mapa_mar[D.x][D.y] = Agua;
            D.x += dx;
            D.y += dy;
            ++D.Movimientos;
            Mapa_mar[D.x][D.y] = d;
            if (Hay_submarino(v)) {
                // The submarine under it fires at point-blank range, then slips away hidden.
                const int s = Agua - v;
                Daña_destructor(d, QStringLiteral("TE COLOCASTE ENCIMA Y TE HA DISPARADO"));
                // The hit may have ended this game and started another, in which submarine s is a
                // different submarine.
                if (generacion_ != gen) return;
                Datos_submarino& S = Submarinos[s];
                Casilla_libre(S.x, S.y);
                Mapa_mar[S.x][S.y] = Agua - s;
                S.Cuenta_superficie = Azar(8) + 8;
                S.Sumergido = 1;
            }
        }
    }
    avisos_.Ver_casillas();
}

bool Juego_destructor::C_Disparo_Click() {
    // Each destroyer fires once per turn: one that has already fired is refused, and the caller
    // learns this from false.
    if (Elegido().Disparos != 0) return false;
    Modo_disparo = true;
    avisos_.Ver_casillas();
    return true;
}

void Juego_destructor::C_olvida_Click() {
    Modo_disparo = false;
    avisos_.Disposicion_movimiento();
    avisos_.Ver_casillas();
}

int Juego_destructor::Blanco_en(double X, double Y) {
    // Cells are 32 pixels wide with an offset of 15, and halves round to even. X = 175 gives 160 /
    // 32 + 1 = 6, column 6.
    const int c = static_cast<int>(plataforma::redondeoPar((X - 15) / 32 + 1));
    const int r = static_cast<int>(plataforma::redondeoPar((Y - 15) / 32 + 1));
    struct Celda {
        int c, r, blanco;
    };
    // Targets lie one or two cells from the centre (6, 6) in each of four directions; any other
    // cell, the centre included, gives -1.
    static constexpr Celda Celdas[8] = {
        {6, 4, Arriba2},  {6, 5, Arriba1},  {6, 7, Abajo1},     {6, 8, Abajo2},
        {7, 6, Derecha1}, {8, 6, Derecha2}, {5, 6, Izquierda1}, {4, 6, Izquierda2},
    };
    for (const Celda& k : Celdas)
        if (k.c == c && k.r == r) return k.blanco;
    return -1;
}

bool Juego_destructor::P_mar_MouseDown(double X, double Y) {
    if (!Modo_disparo) return false;
    const int b = Blanco_en(X, Y);
    const Datos_destructor& D = Elegido();
    // A target counts only when the chosen destroyer's Blanco flag for it is set.
    if (b < 0 || !D.Blanco[b]) return false;
    // The offsets per target are one and two cells up, right, down and left, matching the cells
    // Blanco_en maps.
    static constexpr int Dx[8] = {0, 0, 1, 2, 0, 0, -1, -2};
    static constexpr int Dy[8] = {-1, -2, 0, 0, 1, 2, 0, 0};
    Blanco_x = D.x + Dx[b];
    Blanco_y = D.y + Dy[b];
    Modo_disparo = false;
    avisos_.Ver_casillas();
    Dispara_carga();
    return true;
}

void Juego_destructor::Dispara_carga() {
    const uint64_t gen = generacion_;
    const int d = Destructor_elegido;
    Datos_destructor& D = Destructores[d];
    avisos_.Pitido();
    // The charge is spent before the check, so pressing with one charge left fires nothing and
    // withdraws the destroyer.
    --D.Cargas;
    bool ganado = false;
    if (D.Cargas != 0) {
        ++D.Disparos;
        avisos_.Salpicadura(Blanco_x, Blanco_y);
        // Salpicadura goes out to the window and may restart the game, hence the check.
        if (generacion_ != gen) return;
        const int v = Mapa_mar[Blanco_x][Blanco_y];
        if (Hay_submarino(v)) {
            const int s = Agua - v;
            Datos_submarino& S = Submarinos[s];
            ++S.Daño;
            S.Sumergido = 1;
            Mensaje_actual = QStringLiteral("MUY BIEN, ACERTASTE EL TIRO");
            if (S.Daño >= 2) {
                Mapa_mar[Blanco_x][Blanco_y] = Agua;
                ++Submarinos_hundidos;
                Mensaje_actual = Con_numero("MUY BIEN, HUNDISTE EL NUMERO ", s);
                Cuenta_resto_enemigo = Periodo_resto_enemigo;
                if (Submarinos_hundidos >= Num_submarinos) {
                    ganado = true;
                    // The flag passed is true only on levels 4 and 5 outside a mission.
                    avisos_.Ganaste(nivel_ >= 4 && !Modo_mision);
                    if (generacion_ != gen) return;
                    Mensaje_actual = QStringLiteral("COMIENZA OTRO JUEGO");
                }
            }
            Imprime_mensaje();
            if (generacion_ != gen) return;
            // A submarine that survives its first hit jumps away diagonally (tipo 2).
            if (S.Daño < 2) {
                Mover_submarinos(s, 2);
                if (generacion_ != gen) return;
            }
        }
        avisos_.Ver_casillas();
        C_olvida_Click();
    } else {
        // Out of charges: the destroyer withdraws and counts as lost.
        D.Daño = 2;
        Mapa_mar[D.x][D.y] = Agua;
        ++Destructores_perdidos;
        Mensaje_actual = Con_numero("LO SIENTO,ESTA SIN CARGAS EL NUMERO ", d);
        Cuenta_mi_resto = Periodo_mi_resto;
        Ver_indices(1);
        Imprime_mensaje();
        if (generacion_ != gen) return;
        C_olvida_Click();
    }
    // The new game or the mission end comes last, once the log and the shot mode are settled.
    if (ganado) {
        if (Modo_mision)
            avisos_.Ver_final();
        else
            Inicializar();
    }
}

void Juego_destructor::C_Turno_Click() {
    const uint64_t gen = generacion_;
    for (int s = 1; s <= Num_submarinos; ++s) {
        if (Submarinos[s].Daño >= 2) continue;
        Mover_submarinos(s, 1);
        if (generacion_ != gen) return;
        Disparar_submarinos(s);
        if (generacion_ != gen) return;
    }
    Turno = std::min(Turno + 1, 999);
    if (Resto_submarinos) {
        Restaura_submarino();
        if (generacion_ != gen) return;
    }
    if (Resto_destructores) {
        Restaura_destructor();
        if (generacion_ != gen) return;
    }
    // Move and shot allowances are reset last, ready for the next turn.
    for (int d = 1; d <= Num_destructores; ++d) {
        Destructores[d].Movimientos = 0;
        Destructores[d].Disparos = 0;
    }
    avisos_.Ver_casillas();
}

void Juego_destructor::Mover_submarinos(int s, int tipo) {
    Datos_submarino& S = Submarinos[s];
    auto salta = [&](int nx, int ny) {
        Mapa_mar[S.x][S.y] = Agua;
        S.x = nx;
        S.y = ny;
        Mapa_mar[nx][ny] = Agua - s;
    };
    if (tipo == 1) {
        // A submarine that surfaced last turn dives again. It surfaces for a single turn whenever
        // its countdown passes below zero, and the countdown is then redrawn as Azar(8) + 8.
        if (S.Sumergido == 0) S.Sumergido = 1;
        if (--S.Cuenta_superficie < 0) {
            S.Cuenta_superficie = Azar(8) + 8;
            S.Sumergido = 0;
        }
        if (--S.Cuenta_rumbo < 0) {
            S.Cuenta_rumbo = Azar(5) + 3;
            S.Rumbo = Azar_en_tabla(8) + 1;
        }
        // The heading is redrawn after each blocked step, up to 90 times; if every try is blocked,
        // the submarine stays where it is.
        for (int intento = 0; intento < 90; ++intento) {
            const int nx = S.x + Paso_x[S.Rumbo], ny = S.y + Paso_y[S.Rumbo];
            if (Libre(Mapa_mar[nx][ny])) {
                salta(nx, ny);
                break;
            }
            S.Rumbo = Azar_en_tabla(8) + 1;
        }
    } else {
        // The escape of a submarine just hit: a diagonal jump of one or two cells over anything in between.
        const int j = Azar(2) == 0 ? 1 : 2;
        for (int intento = 0; intento < 90; ++intento) {
            const int dx = Azar(2) == 1 ? -j : j;
            const int dy = Azar(2) == 1 ? -j : j;
            if (Libre(Mapa_mar[S.x + dx][S.y + dy])) {
                salta(S.x + dx, S.y + dy);
                break;
            }
        }
    }
    avisos_.Ver_casillas();
}

void Juego_destructor::Disparar_submarinos(int s) {
    const Datos_submarino& S = Submarinos[s];
    static constexpr int Lx[5] = {0, 0, 1, 0, -1};  // lines 1 up, 2 right, 3 down, 4 left
    static constexpr int Ly[5] = {0, -1, 0, 1, 0};
    std::array<int, 5> primero{};  // the nearest destroyer seen on each line (0: none)
    int vistos = 0;
    // Each line runs from the submarine's own cell out to four cells and stops at land or the
    // frame. Destroyers do not block sight along a line, but only the first destroyer on a line
    // can be hit.
    for (int linea = 1; linea <= 4; ++linea) {
        for (int i = 0; i <= 4; ++i) {
            const int v = Mapa_mar[S.x + i * Lx[linea]][S.y + i * Ly[linea]];
            if (v == 0) break;
            if (v <= Num_destructores) {
                if (primero[linea] == 0) primero[linea] = v;
                ++vistos;
            }
        }
    }
    // The decision to fire is drawn before the sighting is checked, so it uses up a draw even with
    // no destroyer in view.
    const bool dispara = Azar(6) < Prob_torpedo;
    if (!dispara || vistos == 0) return;
    // Drawn again until a sighted line comes up: each sighted line is equally likely.
    const int linea =
        azar::Sorteo_acotado(
            4, [&] { return Azar_en_tabla(4); }, [&](int l) { return primero[static_cast<size_t>(l + 1)] != 0; }) +
        1;
    // Sorteo_acotado works in 0..3, so its result is shifted by one to give the 1-based line.
    const int d = primero[static_cast<size_t>(linea)];
    Daña_destructor(d, Con_numero("TE HAN TORPEDEADO EL NUMERO ", d));
}

void Juego_destructor::Restaura_submarino() {
    Cuenta_resto_enemigo = std::max(0, Cuenta_resto_enemigo - 1);
    // The countdown drops each turn and stays at 0 while nothing is sunk; the next sinking resets
    // it in Dispara_carga.
    if (Cuenta_resto_enemigo != 0) return;
    // Only the lowest-numbered sunk submarine comes back per countdown, placed on a fresh free
    // cell with new counters.
    for (int s = 1; s <= Num_submarinos; ++s) {
        Datos_submarino& S = Submarinos[s];
        if (S.Daño < 2) continue;
        --Submarinos_hundidos;
        Cuenta_resto_enemigo = Periodo_resto_enemigo;
        Casilla_libre(S.x, S.y);
        S.Daño = 0;
        Mapa_mar[S.x][S.y] = Agua - s;
        S.Cuenta_rumbo = Azar(5) + 3;
        S.Rumbo = Azar_en_tabla(8) + 1;
        S.Cuenta_superficie = Azar(8) + 8;
        S.Sumergido = 1;
        Mensaje_actual = QStringLiteral("EL ENEMIGO RECUPERA OTRO SUBMARINO");
        Imprime_mensaje();
        return;
    }
}

void Juego_destructor::Restaura_destructor() {
    Cuenta_mi_resto = std::max(0, Cuenta_mi_resto - 1);
    if (Cuenta_mi_resto != 0) return;
    // Destroyers follow the same rule: the lowest-numbered lost one returns with full charges. A
    // sinking or a destroyer left without charges restarts the wait.
    for (int d = 1; d <= Num_destructores; ++d) {
        Datos_destructor& D = Destructores[d];
        if (D.Daño < 2) continue;
        --Destructores_perdidos;
        Cuenta_mi_resto = Periodo_mi_resto;
        Casilla_libre(D.x, D.y);
        D.Daño = 0;
        Mapa_mar[D.x][D.y] = d;
        D.Cargas = Cargas_iniciales;
        Mensaje_actual = QStringLiteral("HAS RECUPERADO UN DESTRUCTOR");
        Imprime_mensaje();
        return;
    }
}

void Juego_destructor::Imprime_mensaje() {
    // The log is 1-based. Once it is full, entries 2..Max_mensajes slide down one place, dropping
    // the oldest, and the newest goes last.
    if (++Num_mensajes > Max_mensajes) {
        Num_mensajes = Max_mensajes;
        for (int i = 1; i < Max_mensajes; ++i) Registro_mensajes[i] = Registro_mensajes[i + 1];
    }
    Registro_mensajes[Num_mensajes] = Mensaje_actual;
    // Each new message makes the newest entry the current one for Mensaje_a_repetir.
    Indice_mensaje = Num_mensajes;
    avisos_.Anunciar(Mensaje_actual);
}

QString Juego_destructor::Mensaje_a_repetir(int boton) {
    if (Num_mensajes <= 0) return QString();
    // Button 1 steps back to the previous message, stopping at the first; button 2 jumps to the
    // newest; any other button repeats the current one.
    if (boton == 1)
        Indice_mensaje = std::max(1, Indice_mensaje - 1);
    else if (boton == 2)
        Indice_mensaje = Num_mensajes;
    return Registro_mensajes[Indice_mensaje];
}
