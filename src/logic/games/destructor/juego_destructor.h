#pragma once
// The destroyer game without its window: the sea map, both fleets, the level table, the start of a game and
// every rule of a turn. What the player sees and waits for (the views, the message line, the boxes, the splash)
// is asked of the window through `Avisos_destructor`; tests answer those calls themselves.
//
// A new game can start in the middle of an action (the last destroyer lost inside a move, a throw or the
// submarines' moves at the end of a turn, or a game started while a message waits). Every game has its own generation
// number; an action that sees the number change after a call that can start a game stops there, so nothing of
// the old action touches the new board.
#include "platform/aleatorio.h"
#include "platform/numeros.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>

// One row of the level table.
struct Nivel_destructor_tabla {
    const char* titulo;         // caption of L_DIFICULTAD
    const char* titulo_mision;  // the same while a received mission is played
    int destructores;
    int submarinos;
    int cargas;
    int periodo_resto_enemigo;
    int periodo_mi_resto;
    int prob_torpedo;  // 0: drawn once per game as 2 or 3
};

// Levels 1..5 (a level outside that range is played as level 1).
const Nivel_destructor_tabla& Tabla_nivel(int nivel);

struct Datos_destructor {
    int x = 0, y = 0;
    int Cargas = 0;
    int Movimientos = 0;  // cells moved in this turn, 0..2
    int Disparos = 0;     // charges thrown in this turn, 0 or 1
    int Daño = 0;         // 0 intact, 1 hit, 2 lost
    // Cells that may receive a charge, in this order: up 1, up 2, right 1, right 2, down 1, down 2, left 1,
    // left 2. Worked out by the sea view in throw mode only.
    std::array<bool, 8> Blanco{};
};

struct Datos_submarino {
    int x = 0, y = 0;
    int Rumbo = 1;              // heading 1..8
    int Cuenta_rumbo = 0;       // turns until a new heading is drawn
    int Daño = 0;               // 0 intact, 1 hit, 2 sunk
    int Cuenta_superficie = 0;  // turns until it surfaces
    uint8_t Sumergido = 1;      // 1 submerged and invisible, 0 surfaced
};

// Indexes of the target flags.
enum Blanco_indice { Arriba1 = 0, Arriba2, Derecha1, Derecha2, Abajo1, Abajo2, Izquierda1, Izquierda2 };

// What the game asks of whoever shows it. Every call may wait (and serve events) except the time and the
// redraw; after one, the game checks its generation before going on.
class Avisos_destructor {
public:
    virtual ~Avisos_destructor() = default;
    // Redraws the four views; the sea view works out the selected destroyer's target flags in throw mode.
    virtual void Ver_casillas() {}
    // Shows Mensaje_actual for two seconds with a beep (it is logged already).
    virtual void Anunciar(const QString& mensaje) { (void)mensaje; }
    // "LO SIENTO, PERDISTE EL JUEGO".
    virtual void Perdiste() {}
    // "ENHORABUENA, GANASTE EL JUEGO"; with `regalo` also the gift box and the gift file.
    virtual void Ganaste(bool regalo) { (void)regalo; }
    // The charge's splash on the map cell (x, y); before it the controls of throw mode hide their return button.
    virtual void Salpicadura(int x, int y) {
        (void)x;
        (void)y;
    }
    virtual void Pitido() {}
    // The controls go back to the movement layout (throw mode left).
    virtual void Disposicion_movimiento() {}
    // The result picture of a won mission; the window hides itself.
    virtual void Ver_final() {}
    // A new game was laid out (the message line is emptied).
    virtual void Nuevo_juego() {}
    virtual QTime Hora() { return QTime(0, 0, 0); }
    virtual QDate Fecha() { return QDate(2000, 1, 1); }
    // Milliseconds of a clock that never jumps (no daylight-saving change, no setting of the clock): the time
    // played is measured on it.
    virtual int64_t Ticks() { return 0; }
};

class Juego_destructor {
public:
    static constexpr int Lado = 33;
    static constexpr int Minimo = 6;  // the playing area is x and y in 6..27
    static constexpr int Maximo = 27;
    static constexpr int Agua = 255;
    static constexpr int Max_islas = 30;
    static constexpr int Max_mensajes = 50;

    // `nivel` is the program-wide Nivel_destructor: read at every start, written by a mission's start.
    Juego_destructor(plataforma::Generador& generador, int16_t& nivel, Avisos_destructor& avisos);

    // ---- the board
    std::array<std::array<int, Lado>, Lado> Mapa_mar{};  // [x][y]
    std::array<Datos_destructor, 16> Destructores{};
    std::array<Datos_submarino, 16> Submarinos{};
    int Destructor_elegido = 1;
    int Num_destructores = 0, Num_submarinos = 0;
    int Num_islas = 0;
    bool Modo_disparo = false;
    int Blanco_x = 0, Blanco_y = 0;
    int Turno = 1;
    int Destructores_perdidos = 0;
    int Submarinos_hundidos = 0;
    QString Titulo_nivel;  // the caption of L_DIFICULTAD

    // ---- messages
    QString Mensaje_actual;
    std::array<QString, Max_mensajes + 1> Registro_mensajes{};
    int Num_mensajes = 0;
    int Indice_mensaje = 0;

    // ---- restorations and the level's values
    int Periodo_resto_enemigo = 0, Cuenta_resto_enemigo = 0;
    int Periodo_mi_resto = 0, Cuenta_mi_resto = 0;
    int Cargas_iniciales = 0;
    bool Resto_destructores = true, Resto_submarinos = true;
    int Prob_torpedo = 2;

    // ---- the received mission
    bool Modo_mision = false;
    int Mision_nivel = 0, Mision_resto_destructores = 0, Mision_resto_submarinos = 0;
    QString Palabra_secreta;
    QTime Hora_inicio;
    QDate Fecha_inicio;
    int64_t Ticks_inicio = 0;  // the start on the clock that never jumps

    // ---- cell tests
    bool Tierra_o_destructor(int codigo) const { return codigo <= Num_destructores; }
    bool Hay_submarino(int codigo) const { return codigo > Num_destructores && codigo < Agua; }
    static bool Libre(int codigo) { return codigo == Agua; }

    // ---- the game
    void Inicializar();
    void Ver_indices(int paso);
    // The four moves of the selected destroyer (one cell along dx, dy).
    void Mover(int dx, int dy);
    void C_Arriba_Click() { Mover(0, -1); }
    void C_Abajo_Click() { Mover(0, 1); }
    void C_Izq_Click() { Mover(-1, 0); }
    void C_Dere_Click() { Mover(1, 0); }
    // Throw mode: entered only when the selected destroyer has not thrown in this turn (true when entered).
    bool C_Disparo_Click();
    void C_olvida_Click();
    // The target flag under a click of the sea view (pixels), or -1 for any other cell.
    static int Blanco_en(double X, double Y);
    // A click on the sea view in throw mode: throws at a flagged target (true when a charge was handled).
    bool P_mar_MouseDown(double X, double Y);
    void Dispara_carga();
    void C_Turno_Click();
    void Mover_submarinos(int s, int tipo);
    void Disparar_submarinos(int s);
    void Restaura_submarino();
    void Restaura_destructor();

    // ---- the log
    // Logs Mensaje_actual and announces it.
    void Imprime_mensaje();
    // The logged message a click on the message line shows (left button one back, right the latest), or a null
    // text when nothing was announced in this game.
    QString Mensaje_a_repetir(int boton);

    // ---- generations
    uint64_t Generacion() const { return generacion_; }
    // The action in progress must stop (its window went away during a wait).
    void Interrumpir() { ++generacion_; }

    // The tile of the warship sheet for a result picture: Int(Rnd * 30) + 1.
    int Cuadro_resultado() { return Azar(30) + 1; }

    const Datos_destructor& Elegido() const { return Destructores[Destructor_elegido]; }
    int Submarinos_a_flote() const { return Num_submarinos - Submarinos_hundidos; }

private:
    // Int(Rnd * n) from the game's generator.
    int Azar(int n) { return plataforma::Sorteo(gen_, n); }
    // The same draw as an index of a table of n entries (plataforma::SorteoEnTabla).
    int Azar_en_tabla(int n) { return plataforma::SorteoEnTabla(gen_, n); }
    // A free cell of the playing area: x, then y, drawn again as a pair until the cell is open water (with the
    // games' bound on such loops, azar::Sorteo_acotado).
    void Casilla_libre(int& x, int& y);
    // A hit destroyer: one more damage, and lost at the second (false when a new game started meanwhile).
    void Daña_destructor(int d, const QString& mensaje);

    plataforma::Generador& gen_;
    int16_t& nivel_;
    Avisos_destructor& avisos_;
    uint64_t generacion_ = 0;
};
