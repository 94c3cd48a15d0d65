// The enemy fleet: its set-up at a game start and the enemy step of every tick (ships sailing, keeping station,
// steering round coasts, night flares, sinkings, the ranking by distance and the two warning displays).
// Detection, the hunt, the aircraft and the debris deception are called in their places (cazadores.cpp).
#include "simulator/engine/enemigos.h"

#include "platform/aleatorio.h"
#include "platform/numeros.h"
#include "simulator/engine/motor.h"

#include <algorithm>
#include <cmath>

namespace simulador {

using plataforma::RGB;

namespace {

// The bounds are inclusive and match the limits that Mueve_barco clamps positions to, so a clamped
// ship always counts as inside.
bool Dentro_del_mapa(float x, float y) { return x >= 0.0f && y >= 0.0f && x <= 799.0f && y <= 607.0f; }

// Zero-pads to the given width in base 10; for example, Cifras(7, 3) gives "007". A number wider
// than the width is kept whole, not cut.
QString Cifras(int n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Small rules of the fleet.

QString Nombre_clase(uint8_t clase) {
    // The trailing space lets the result be joined straight to a ship's name. Any class other than
    // 1 to 3 gives an empty string, so the name stands alone.
    switch (clase) {
    case 1: return QStringLiteral("Destructor ");
    case 2: return QStringLiteral("Crucero ");
    case 3: return QStringLiteral("Acorazado ");
    default: return {};
    }
}

// Builds one fixed-column row of the sunk-ships list: the name is padded to 12 characters (a
// longer name is kept whole), then five tonnage digits, the position floored to three digits each,
// the time and the day.
QString Linea_hundido(const Unidad_enemiga& e, float reloj, int16_t dia) {
    // Hour and minute from the rounded minute, as the clock shows them: 899.6 is 15:00, never "14:-00".
    const int minutos = plataforma::CLng(reloj);
    const int h = minutos / 60;
    const int mi = minutos % 60;
    return e.Nombre.leftJustified(12, QLatin1Char(' ')) + Cifras(e.Toneladas, 5) + QStringLiteral(" T ") +
           QStringLiteral("CX ") + Cifras(static_cast<int>(std::floor(e.Pos_x)), 3) + QStringLiteral(" CY ") +
           Cifras(static_cast<int>(std::floor(e.Pos_y)), 3) + QLatin1Char(' ') + Cifras(h, 2) + QLatin1Char(':') +
           Cifras(mi, 2) + QStringLiteral(" DIA ") + QString::number(dia);
}

// The 12 leading spaces put the total under the tonnage column of the ship lines above it.
QString Linea_total_hundidos(int32_t toneladas) {
    return QString(12, QLatin1Char(' ')) + Cifras(toneladas, 5) + QStringLiteral(" Toneladas totales");
}

// ---------------------------------------------------------------------------------------------------------
// Set-up helpers.

void Nucleo_K5193::Pon_tiempo_enemigo(const uint8_t& k) {
    // Gives a fresh manoeuvre countdown, which Maniobra_enemigo decrements by Paso_tiempo, and a
    // side sign of +1 or -1 that multiplies the turn angle in Maniobra_enemigo and
    // Mantiene_escolta.
    Unidad_enemiga& e = v.Enemigos[k];
    e.Tiempo_maniobra = static_cast<float>(Sorteo(300) + 100);
    e.Lado_maniobra = Sorteo(2) == 0 ? 1 : -1;
}

// The sign is read only by Busca_rodeo, when the ship is far from where it should be: +1 rules out
// the port side and -1 the starboard side.
void Nucleo_K5193::Pon_sentido_enemigo(const uint8_t& k) { v.Enemigos[k].Lado_rodeo = Sorteo(2) == 0 ? 1 : -1; }

// Places escort k's station 35 pixels from a reference ship. It tries a preferred bearing first,
// then random bearings, then every whole degree in turn. The result is left in Puntos_escolta[k]
// for Inicializa_enemigos, Deriva_escolta and Mantiene_escolta.
void Nucleo_K5193::Pon_escolta_enemigo(const uint8_t& k) {
    const int n = v.Num_enemigos;
    const int principal = Indice_principal(v);
    // Each sector below is measured from the main ship's current course, so the escort screen
    // turns with the convoy.
    const float H = v.Enemigos[principal].Rumbo_actual;

    // The first try: each escort's sector around the main ship's course, by fleet size.
    float a = 0.0f;
    // Fleet sizes outside 3 to 8, and escort numbers no branch names, leave a at 0, a fixed
    // bearing rather than one relative to H.
    if (n == 3) {
        a = k == 1 ? H + 90.0f + Sorteo(180) : H - 90.0f + Sorteo(180);
    } else if (n == 4) {
        if (k == 1)
            a = H + 45.0f + Sorteo(135);
        else if (k == 2)
            a = H - (Sorteo(135) + 45.0f);
        else if (k == 3)
            a = H - (Sorteo(90) + 45.0f);
    } else if (n == 5) {
        if (k == 1)
            a = H + 90.0f + Sorteo(90);
        else if (k == 2)
            a = H - 90.0f + Sorteo(90);
        else if (k == 3)
            a = H + 180.0f + Sorteo(90);
        else if (k == 4)
            a = H + Sorteo(90);
    } else if (n >= 6 && n <= 8) {
        if (k == 1)
            a = H + 45.0f + Sorteo(135);
        else if (k == 2)
            a = H - (Sorteo(135) + 45.0f);
        else if (k == 3)
            a = H - (Sorteo(90) + 45.0f);
        else if (k == 4)
            a = H + 90.0f + Sorteo(180);
        else if (k == 5)
            a = H - 90.0f + Sorteo(180);
        else if (k == 6 && n >= 7)
            a = H - 180.0f;
        else if (k == 7 && n == 8)
            a = H;
    }
    Normaliza_angulo(a);

    // Ships 4 and 5 of a large fleet guard ship 3, which takes its own station first.
    const int referencia = n > 5 && (k == 4 || k == 5) ? 3 : principal;
    const float rx = v.Enemigos[referencia].Pos_x;
    const float ry = v.Enemigos[referencia].Pos_y;
    // Each try writes its candidate straight into Puntos_escolta[k]. Bearings follow the compass:
    // x grows with the sine and y falls with the cosine, so 0° points up the map. For example, 90°
    // puts the station at (rx + 35, ry).
    auto prueba = [&](float angulo) {
        Punto_f& p = v.Puntos_escolta[k];
        p.x = rx + Seno_grados(angulo) * 35.0f;
        p.y = ry - Coseno_grados(angulo) * 35.0f;
        return Nivel_fondo(p.x, p.y) != 0 && Dentro_del_mapa(p.x, p.y);
    };
    // Up to Intentos_escolta random bearings follow if the preferred one lands on land or off the
    // map.
    if (prueba(a)) return;
    if (Hasta_que_encaje(Intentos_escolta, [&] { return prueba(Sorteo(360)); })) return;
    // A sea bottom with land almost all round: the first free bearing, else the reference ship's own place.
    for (int angulo = 0; angulo < 360; ++angulo)
        if (prueba(static_cast<float>(angulo))) return;
    // Falling back to the reference ship's own position still leaves a valid point, since that
    // ship stands in water.
    v.Puntos_escolta[k] = Punto_f{rx, ry};
}

// Turns rumbo toward deseado by at most s degrees per call, where s = speed × Paso_tiempo × 3. For
// example, speed 5 with step 1 gives 15°. From 10° toward 350°, the gap exceeds 180°, so the ship
// turns left to 355°; on the next call the 5° gap is under 15°, so it snaps to 350°.
void Nucleo_K5193::Buscar_rumbo(const int16_t& velocidad, const float& deseado, float& rumbo) const {
    const float s = static_cast<float>(velocidad) * v.Paso_tiempo * 3.0f;
    float nuevo;
    // Each branch steps the short way round and snaps onto deseado once the remaining gap is
    // smaller than one step, so the course never overshoots.
    if (rumbo < deseado && deseado - rumbo > 180.0f) {
        // The short way is across north, turning left.
        nuevo = rumbo - s;
        Normaliza_angulo(nuevo);
        if (nuevo < deseado && deseado - nuevo < s) nuevo = deseado;
    } else if (rumbo < deseado) {
        nuevo = rumbo + s;
        Normaliza_angulo(nuevo);
        if (nuevo > deseado) nuevo = deseado;
    } else if (rumbo - deseado > 180.0f) {
        nuevo = rumbo + s;
        Normaliza_angulo(nuevo);
        if (nuevo > deseado && nuevo - deseado < s) nuevo = deseado;
    } else {
        nuevo = rumbo - s;
        Normaliza_angulo(nuevo);
        if (nuevo < deseado) nuevo = deseado;
    }
    rumbo = nuevo;
}

// ---------------------------------------------------------------------------------------------------------
// The fleet set-up.

void Nucleo_K5193::Inicializa_enemigos() {
    m.Hundidos_partida = 0;
    // Code mode and the random game can both produce scenario 2, in which the main ship is
    // anchored (zero knots) on a level-1 cell. Otherwise it sails on deep cells.
    if (programa.Modo_codigos && *programa.Modo_codigos) {
        v.Tipo_escenario = 2;
    } else if (v.Modo_mision) {
        v.Tipo_escenario = static_cast<uint8_t>(v.Escenario_mision);
    } else {
        if (v.Numero_aleatorio) v.Num_enemigos = static_cast<uint8_t>(Sorteo(6) + 3);
        v.Tipo_escenario = static_cast<uint8_t>(Sorteo(2) + 2);
    }
    v.Tiempo_radio = 0.0f;
    // The clamp keeps every array index in range. The main ship is always the last one, index n.
    const int n = std::clamp<int>(v.Num_enemigos, 1, Max_enemigos);
    v.Buque_principal = static_cast<uint8_t>(n);
    // Moves the name cursor on by the fleet size, wrapping past Num_nombres, so consecutive games
    // draw different names. Ship k then takes the name at cursor + k - 1, wrapped the same way.
    int indice = m.Indice_nombres + n;
    if (indice > Num_nombres) indice -= Num_nombres;
    m.Indice_nombres = static_cast<uint8_t>(indice);

    for (int k = 1; k <= n; ++k) {
        Unidad_enemiga& e = v.Enemigos[k];
        e.Tiempo_averia = 0.0f;
        e.Espera_bengala = static_cast<float>(Sorteo(120) + 20);
        e.Bengala_en_aire = false;
        e.Persiguiendo = false;
        e.Distancia_rodeo = 0.0f;
        v.Aviones_enemigos[k].Distancia_sub = 1000.0f;  // on board: far away for the sensors
        e.Reapuntar = false;
        int j = m.Indice_nombres + k - 1;
        if (j >= Num_nombres + 1) j -= Num_nombres;
        e.Nombre = m.Nombres_barcos[std::clamp(j, 1, Num_nombres)];
        e.Parado_costa = false;
        e.Rodeo_iniciado = false;
        e.Sin_rodeo = false;
    }

    // Type codes, which are also the starting hit points: 2 destroyer, 6 or 9 cruiser, 16 battleship.
    std::array<int16_t, Max_enemigos + 1> codigo{};
    auto crucero = [&] { return static_cast<int16_t>((Sorteo(2) + 2) * 3); };
    auto destructor_o_crucero = [&] { return Sorteo(2) == 1 ? int16_t{2} : crucero(); };
    // In every case the last code, which belongs to the main ship, is a cruiser or a battleship,
    // never a destroyer, and the first ships are always destroyers.
    switch (n) {
    case 3:
        codigo[1] = 2;
        codigo[2] = destructor_o_crucero();
        codigo[3] = crucero();
        break;
    case 4:
        codigo[1] = codigo[2] = 2;
        codigo[3] = destructor_o_crucero();
        codigo[4] = crucero();
        break;
    case 5:
        codigo[1] = codigo[2] = 2;
        codigo[3] = destructor_o_crucero();
        codigo[4] = crucero();
        codigo[5] = crucero();
        break;
    case 6:
        codigo[1] = codigo[2] = codigo[3] = 2;
        codigo[4] = destructor_o_crucero();
        codigo[5] = crucero();
        codigo[6] = Sorteo(2) == 1 ? crucero() : int16_t{16};
        break;
    case 7:
        codigo[1] = codigo[2] = codigo[3] = 2;
        codigo[4] = destructor_o_crucero();
        codigo[5] = crucero();
        if (Sorteo(2) == 1) {
            codigo[6] = crucero();
            codigo[7] = 16;
        } else {
            codigo[6] = codigo[7] = 16;
        }
        break;
    case 8:
        codigo[1] = codigo[2] = codigo[3] = codigo[4] = 2;
        codigo[5] = destructor_o_crucero();
        codigo[6] = crucero();
        codigo[7] = Sorteo(2) == 1 ? crucero() : int16_t{16};
        codigo[8] = 16;
        break;
    default:
        // Never asked for: escorts of destroyers round a cruiser.
        for (int k = 1; k < n; ++k) codigo[k] = 2;
        codigo[n] = crucero();
        break;
    }

    for (int k = 1; k <= n; ++k) {
        Unidad_enemiga& e = v.Enemigos[k];
        Unidad_enemiga& avion = v.Aviones_enemigos[k];
        e.Puntos = codigo[k];
        // Tonnage is the type code times a draw starting at 900, so a battleship (16) weighs about
        // eight times as much as a destroyer (2).
        e.Toneladas = static_cast<int16_t>((Sorteo(100) + 900) * codigo[k]);
        e.Cargas = static_cast<uint8_t>(Sorteo(9) + 15);
        e.Persiguiendo = false;
        e.Radio_persecucion = 0.0f;
        e.Distancia_salida = Rnd() * 3.0f + 3.0f;
        e.Pasada_hecha = false;
        e.Sobre_objetivo = false;
        // Destroyers have no aircraft. Cruisers and battleships get their aircraft slot armed and
        // reset.
        if (codigo[k] == 2) {
            e.Clase = 1;
            avion.Avion_activo = false;
        } else {
            e.Clase = codigo[k] == 16 ? 3 : 2;
            avion.Avion_activo = true;
            avion.Estado_avion = 0;
            avion.Persiguiendo = false;
            avion.Bomba_lanzada = false;
        }
    }

    // The main ship: far from the boat, on the shallow ring next to a coast when at anchor, in deep water when
    // under way.
    Unidad_enemiga& principal = v.Enemigos[n];
    // Scenario 2 accepts only level-1 cells. The others accept levels of 4 or more.
    auto nivel_valido = [this](uint8_t nivel) { return v.Tipo_escenario == 2 ? nivel == 1 : nivel >= 4; };
    // Random cells are tried up to Intentos_principal times. A cell must be at least 200 pixels
    // from the boat and on an allowed level.
    const bool colocado = Hasta_que_encaje(Intentos_principal, [&] {
        principal.Pos_x = static_cast<float>(Sorteo(800));
        principal.Pos_y = static_cast<float>(Sorteo(608));
        return Distancia(principal.Pos_x, principal.Pos_y, m.Sub_x, m.Sub_y) >= 200.0f &&
               nivel_valido(Nivel_fondo(principal.Pos_x, principal.Pos_y));
    });
    if (!colocado) {
        // A sea bottom with no such cell far enough: the farthest cell of the wanted level, else the farthest
        // water.
        for (bool por_nivel : {true, false}) {
            float mejor = -1.0f;
            for (int i = 1; i <= Columnas_fondo; ++i) {
                for (int j = 1; j <= Filas_fondo; ++j) {
                    const uint8_t nivel = m.Fondo_marino[i][j];
                    if (por_nivel ? !nivel_valido(nivel) : nivel == 0) continue;
                    const float x = 8.0f * (i - 1) + 4.0f, y = 8.0f * (j - 1) + 4.0f;
                    const float d = Distancia(x, y, m.Sub_x, m.Sub_y);
                    if (d > mejor) {
                        mejor = d;
                        principal.Pos_x = x;
                        principal.Pos_y = y;
                    }
                }
            }
            if (mejor >= 0.0f) break;
        }
    }
    principal.Nudos = v.Tipo_escenario == 2 ? int16_t{0} : static_cast<int16_t>(Sorteo(10) + 1);
    principal.Rumbo_actual = Rnd() * 360.0f;
    principal.Rumbo_deseado = principal.Rumbo_actual;

    // Escorts are placed only after the main ship has a position and course, because
    // Pon_escolta_enemigo measures from it. Rising k also places ship 3 before ships 4 and 5,
    // which use it as their reference.
    for (int k = 1; k <= n; ++k) {
        Unidad_enemiga& e = v.Enemigos[k];
        if (k != n) {
            const uint8_t kk = static_cast<uint8_t>(k);
            Pon_tiempo_enemigo(kk);
            Pon_sentido_enemigo(kk);
            Pon_escolta_enemigo(kk);
            e.Pos_x = v.Puntos_escolta[k].x;
            e.Pos_y = v.Puntos_escolta[k].y;
            e.Rumbo_actual = Rnd() * 360.0f;
            e.Rumbo_deseado = e.Rumbo_actual;
            e.Nudos = static_cast<int16_t>(Sorteo(10) + 1);
        }
        // Every ship, the main one included, starts with its distance to the boat, which
        // Ordena_flota ranks.
        e.Distancia_sub = Distancia(e.Pos_x, e.Pos_y, m.Sub_x, m.Sub_y);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The enemy step.

void Nucleo_K5193::Motoriza_enemigos() {
    // Both flags start each tick false. Avisos_enemigos reads Enemigo_atacando at the end of this
    // step.
    m.Enemigo_atacando = false;
    m.Enemigo_cerca = false;
    Caza_terminada = false;
    const int n = Barcos_en_juego(v);
    for (int i = 1; i <= n; ++i) {
        const uint8_t k = static_cast<uint8_t>(i);
        Unidad_enemiga& e = v.Enemigos[k];
        // Only ships afloat move and steer. Sinking and sunk ships still go through Sigue_barco,
        // which runs the sinking countdown, and Mueve_avion.
        if (A_flote(e)) {
            Deriva_escolta(k);
            Mueve_barco(k);
            // The 20-pixel detour is set once per coast stop; later ticks of the same stop leave
            // it alone.
            if (e.Parado_costa && !e.Rodeo_iniciado) {
                e.Rodeo_iniciado = true;
                e.Distancia_rodeo = 20.0f;
            }
            // The branch is the one the ship was in when its turn came: a ship that starts hunting in its
            // detection tests still finishes this step's manoeuvre and station keeping.
            if (!e.Persiguiendo) {
                Pruebas_deteccion(k);
                Maniobra_enemigo(k);
                Mantiene_escolta(k);
            } else {
                Persecucion(k);
            }
            // Turning comes after the steering choices of this tick, so the new desired course
            // takes effect at once, limited by Buscar_rumbo's turn rate.
            Gira_enemigo(k);
            Bengala_nocturna(k);
        }
        Sigue_barco(k);
        Mueve_avion(k);
    }
    // Ranking runs after every ship has moved, so the distances it uses are this tick's. The main
    // ship it settles is then used by Reagrupa_flota.
    Ordena_flota();
    Reagrupa_flota();
    Avisos_enemigos();
}

// The station moves with the main ship's speed and course. For example, 10 knots with Paso_barcos
// 2 moves it 1 pixel. A station that drifts onto land or off the map is chosen again.
void Nucleo_K5193::Deriva_escolta(uint8_t k) {
    const int principal = Indice_principal(v);
    if (k == principal) return;
    const Unidad_enemiga& jefe = v.Enemigos[principal];
    Punto_f& p = v.Puntos_escolta[k];
    const float paso = jefe.Nudos * v.Paso_barcos / 20.0f;
    p.x += paso * Seno_grados(jefe.Rumbo_actual);
    p.y -= paso * Coseno_grados(jefe.Rumbo_actual);
    if (!Dentro_del_mapa(p.x, p.y) || Nivel_fondo(p.x, p.y) == 0) Pon_escolta_enemigo(k);
}

void Nucleo_K5193::Mueve_barco(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    const float x0 = e.Pos_x, y0 = e.Pos_y;
    if (e.Nudos > 0) {
        const float paso = e.Nudos * v.Paso_barcos / 20.0f;
        e.Pos_x += paso * Seno_grados(e.Rumbo_actual);
        e.Pos_y -= paso * Coseno_grados(e.Rumbo_actual);
    }

    // Map edges: back on the edge, and a ship not hunting turns away from it at once.
    bool borde = false;
    // Each edge draws the new course from the half of the compass that points back inside. The
    // left edge gives 0 to 180, the top 90 to 270, the right 180 to 360, and the bottom 270 to
    // 450, which wraps to the northern half.
    if (e.Pos_x < 0.0f) {
        e.Pos_x = 0.0f;
        if (!e.Persiguiendo) e.Rumbo_deseado = static_cast<float>(Sorteo(180));
        borde = true;
    }
    if (e.Pos_y < 0.0f) {
        e.Pos_y = 0.0f;
        if (!e.Persiguiendo) e.Rumbo_deseado = Sorteo(180) + 90.0f;
        borde = true;
    }
    if (e.Pos_x > 799.0f) {
        e.Pos_x = 799.0f;
        if (!e.Persiguiendo) e.Rumbo_deseado = Sorteo(180) + 180.0f;
        borde = true;
    }
    if (e.Pos_y > 607.0f) {
        e.Pos_y = 607.0f;
        if (!e.Persiguiendo) e.Rumbo_deseado = Sorteo(180) + 270.0f;
        borde = true;
    }
    // At an edge the ship takes the new course at once instead of turning toward it gradually.
    if (borde) {
        Normaliza_angulo(e.Rumbo_deseado);
        e.Rumbo_actual = e.Rumbo_deseado;
    }

    // Coast stop. A ship whose last search found no way out stays where it is and searches again.
    const bool repite = e.Parado_costa && e.Sin_rodeo;
    // A move onto land (level 0) is undone. The speed is saved in Nudos_previos only on the first
    // stop, so repeated searches never overwrite it with 0.
    if (Nivel_fondo(e.Pos_x, e.Pos_y) == 0 || repite) {
        e.Pos_x = x0;
        e.Pos_y = y0;
        if (!repite) e.Nudos_previos = e.Nudos;
        e.Nudos = 0;
        e.Parado_costa = true;
        Busca_rodeo(k);
    }
}

// Widens the angle a by a random step each round and probes both sides of the wanted course at ten
// points. A side counts only if every point is water. When both sides are clear, port wins,
// because it is tested after starboard at each point.
void Nucleo_K5193::Busca_rodeo(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    enum Lado { Ninguno, Estribor, Babor };
    float a = 0.0f;
    Lado lado = Ninguno;
    bool estribor = false, babor = false;
    for (;;) {
        lado = Ninguno;
        a += static_cast<float>(Sorteo(15) + 5);
        // The cap at 360 lets the final round probe the full turn, after which the search gives up
        // below.
        if (a > 360.0f) a = 360.0f;
        estribor = babor = true;
        // Far from where it should be, the ship keeps to its preferred side.
        const bool lejos = e.Persiguiendo ? e.Distancia_objetivo >= 68.0f : e.Distancia_escolta >= 68.0f;
        if (lejos) {
            if (e.Lado_rodeo == 1)
                babor = false;
            else
                estribor = false;
        }
        const float rumbo_estribor = e.Rumbo_deseado + a;
        const float rumbo_babor = e.Rumbo_deseado - a;
        for (int j = 1; j <= 91; j += 10) {
            // The probe points scale with Compresion_tiempo. For example, at 10 they run from 0.1
            // to 9.1 pixels ahead.
            const float d = j * 0.01f * m.Compresion_tiempo;
            const bool agua_e =
                Nivel_fondo(e.Pos_x + d * Seno_grados(rumbo_estribor), e.Pos_y - d * Coseno_grados(rumbo_estribor)) > 0;
            if (agua_e && estribor)
                lado = Estribor;
            else
                estribor = false;
            const bool agua_b =
                Nivel_fondo(e.Pos_x + d * Seno_grados(rumbo_babor), e.Pos_y - d * Coseno_grados(rumbo_babor)) > 0;
            if (agua_b && babor)
                lado = Babor;
            else
                babor = false;
        }
        if (lado != Ninguno && (estribor || babor)) break;
        // Every side probed, the wanted course itself included: the ship stays stopped for now.
        if (a >= 360.0f) {
            e.Sin_rodeo = true;
            return;
        }
    }
    e.Sin_rodeo = false;
    // The detour course is the wanted course turned by a toward the clear side.
    e.Rumbo_rodeo = lado == Estribor ? e.Rumbo_deseado + a : e.Rumbo_deseado - a;
    Normaliza_angulo(e.Rumbo_rodeo);
}

// Nothing happens until the countdown runs out; then a new timer and a new station are set. In
// scenario 2 the escorts also turn 45° or more to their manoeuvre side; in the other scenarios
// only the speed changes.
void Nucleo_K5193::Maniobra_enemigo(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    if (e.Parado_costa) return;
    e.Tiempo_maniobra -= v.Paso_tiempo;
    if (e.Tiempo_maniobra >= 0.0f) return;
    Pon_tiempo_enemigo(k);
    Pon_escolta_enemigo(k);
    const int principal = Indice_principal(v);
    if (v.Tipo_escenario == 2) {
        if (k == principal) return;  // at anchor
        e.Nudos = static_cast<int16_t>(e.Tiempo_averia > 0.0f ? Sorteo(5) + 1 : Sorteo(10) + 1);
        e.Rumbo_deseado = e.Rumbo_actual + static_cast<float>((Sorteo(30) + 45) * e.Lado_maniobra);
        Normaliza_angulo(e.Rumbo_deseado);
    } else {
        if (e.Tiempo_averia > 0.0f) {
            e.Nudos = static_cast<int16_t>(Sorteo(5) + 1);
        } else {
            e.Nudos = static_cast<int16_t>(Sorteo(15) + 1);
            // A free ship never sails slower than the main ship, so it cannot fall behind the
            // convoy.
            e.Nudos = std::max(e.Nudos, v.Enemigos[principal].Nudos);
        }
    }
}

// The distance to the station is stored before the main-ship check, so the main ship also has a
// Distancia_escolta, which Busca_rodeo reads.
void Nucleo_K5193::Mantiene_escolta(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    const Punto_f& p = v.Puntos_escolta[k];
    e.Distancia_escolta = Distancia(e.Pos_x, e.Pos_y, p.x, p.y);
    const int principal = Indice_principal(v);
    if (k == principal) return;
    Unidad_enemiga& jefe = v.Enemigos[principal];
    int16_t pantalla_x = 0;
    float b = 0.0f, relativa = 0.0f;
    // Only b is used afterwards. pantalla_x and relativa are scratch outputs.
    Calcula_demora(212, p.x, p.y, e.Pos_x, e.Pos_y, m.Demora_vista, pantalla_x, b, relativa);
    if (v.Tipo_escenario == 2) {
        // At anchor, an escort more than 30 pixels from its station steers 15° or more off b to
        // its manoeuvre side, and its speed is left unchanged.
        if (e.Distancia_escolta > 30.0f) {
            e.Rumbo_deseado = b + static_cast<float>((Sorteo(10) + 15) * e.Lado_maniobra);
            Normaliza_angulo(e.Rumbo_deseado);
        }
        return;
    }
    if (e.Distancia_escolta > 15.0f) {
        if (e.Tiempo_averia <= 0.0f && e.Nudos < jefe.Nudos && !e.Parado_costa) {
            // A straggler hurries, and a fast convoy slows down for it.
            e.Nudos = static_cast<int16_t>(Sorteo(14) + 5);
            // The main ship's speed is halved only above 8 knots; for example, 12 drops to 6.
            if (jefe.Nudos > 8) jefe.Nudos = static_cast<int16_t>(jefe.Nudos / 2);
        }
        e.Rumbo_deseado = b;
        Normaliza_angulo(e.Rumbo_deseado);
    }
    // On its station's row and not ahead of it: the ship sails with the convoy.
    if (std::floor(e.Pos_x - p.x) < 4.0f && std::floor(p.y) == std::floor(e.Pos_y)) {
        e.Rumbo_deseado = jefe.Rumbo_actual;
        e.Nudos = jefe.Nudos;
    }
}

// Ships turn at rate 10 while hunting and 5 otherwise. A ship stopped at a coast turns toward its
// detour course instead. Once the whole degrees match, it snaps onto that course and gets under
// way at its saved speed, with a minimum of 2 knots.
void Nucleo_K5193::Gira_enemigo(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    if (!e.Parado_costa) {
        if (e.Rumbo_actual != e.Rumbo_deseado) Buscar_rumbo(e.Persiguiendo ? 10 : 5, e.Rumbo_deseado, e.Rumbo_actual);
        return;
    }
    if (e.Sin_rodeo) return;  // no way out found yet
    if (e.Rumbo_actual != e.Rumbo_rodeo) Buscar_rumbo(5, e.Rumbo_rodeo, e.Rumbo_actual);
    if (std::floor(e.Rumbo_rodeo) != std::floor(e.Rumbo_actual)) return;
    // On the detour's course: under way again for what is left of the detour.
    e.Rumbo_actual = e.Rumbo_rodeo;
    e.Nudos = std::max<int16_t>(e.Nudos_previos, 2);
    Pon_tiempo_enemigo(k);
    if (e.Distancia_rodeo >= 0.0f) {
        // The detour counts down distance sailed. For example, 20 pixels at 4 knots with
        // Paso_barcos 1 falls by 0.2 per tick and ends after 100 ticks; the ship then gets a new
        // station.
        e.Distancia_rodeo -= e.Nudos * v.Paso_barcos / 20.0f;
        if (e.Distancia_rodeo <= 0.0f) {
            e.Distancia_rodeo = 0.0f;
            e.Parado_costa = false;
            e.Rodeo_iniciado = false;
            Pon_escolta_enemigo(k);
        }
    }
}

void Nucleo_K5193::Bengala_nocturna(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    // Reloj counts minutes, as Linea_hundido's division by 60 shows, so night is before 07:00
    // (420) or after 21:00 (1260).
    const bool noche = m.Reloj < 420.0f || m.Reloj > 1260.0f;
    // Flares are fired only within 60 pixels of the boat, and a ship never has two in the air at
    // once.
    if (e.Distancia_sub >= 60.0f || !noche || e.Bengala_en_aire) return;
    e.Espera_bengala -= v.Paso_tiempo;
    if (e.Espera_bengala < 0.0f) {
        e.Espera_bengala = static_cast<float>(Sorteo(120) + 20);
        e.Bengala_en_aire = true;
        e.Altura_bengala = 0.0f;
    }
}

void Nucleo_K5193::Sigue_barco(uint8_t k) {
    Unidad_enemiga& e = v.Enemigos[k];
    e.Distancia_sub = Distancia(e.Pos_x, e.Pos_y, m.Sub_x, m.Sub_y);
    // The apparent size falls by 1 for every 3 pixels of distance: 15 alongside the boat, and 0
    // from 45 pixels on.
    e.Tamaño = std::max(0.0f, 15.0f - e.Distancia_sub / 3.0f);
    Calcula_demora(212, e.Pos_x, e.Pos_y, m.Sub_x, m.Sub_y, m.Demora_vista, e.Pantalla_x, e.Demora, e.Demora_relativa);
    if (e.Tiempo_averia > 0.0f) e.Tiempo_averia -= v.Paso_tiempo;
    if (e.Bengala_en_aire) {
        e.Altura_bengala += v.Paso_tiempo * 10.0f;
        // A flare climbs 10 per time unit. Once above 37 it is gone, and it starts the
        // Tiempo_bengala countdown.
        if (e.Altura_bengala > 37.0f) {
            m.Tiempo_bengala = static_cast<float>(Sorteo(8) + 5);
            e.Bengala_en_aire = false;
        }
    }
    if (Hundiendose(e)) {
        Prueba_hundiendose(k);
        e.Tiempo_hundimiento -= v.Paso_tiempo;
        if (e.Tiempo_hundimiento <= 0.0f) Hunde_barco(k);
    }
}

void Nucleo_K5193::Hunde_barco(uint8_t k) {
    const Unidad_enemiga& e = v.Enemigos[k];
    // The map cell is the position divided by 8 and floored, then clamped; x = 799 gives column
    // 99.
    const int columna = std::clamp(static_cast<int>(std::floor(e.Pos_x / 8.0f)), 0, Columnas_fondo);
    const int fila = std::clamp(static_cast<int>(std::floor(e.Pos_y / 8.0f)), 0, Filas_fondo);
    v.Mapa_hundidos[columna][fila] = e.Clase;
    ++m.Hundidos_partida;
    ++m.Indice_restos;
    m.Aviso_hundimiento = 1.0f;
    v.Toneladas_hundidas += e.Toneladas;
    // The wreck list is a ring buffer: past Max_restos it wraps to slot 1 and overwrites the
    // oldest wreck.
    if (m.Indice_restos > Max_restos) m.Indice_restos = 1;
    v.Restos_hundidos[m.Indice_restos] =
        Punto_i{static_cast<int16_t>(std::floor(e.Pos_x)), static_cast<int16_t>(std::floor(e.Pos_y))};
    Introduce_mensaje(Frases_generales, 9, 6);
    Añade_libro(QStringLiteral(" Se ha hundido el ") + Nombre_clase(e.Clase) + e.Nombre);

    // The sunk-ships list always ends with one totals line.
    if (!v.List1.isEmpty()) {
        v.List1.removeLast();
        vista.Hundidos_quitada_ultima();
    }
    // The new ship's line goes first, then a fresh totals line that includes its tonnage.
    for (const QString& linea : {Linea_hundido(e, m.Reloj, m.Dia), Linea_total_hundidos(v.Toneladas_hundidas)}) {
        v.List1.append(linea);
        vista.Hundidos_anadido(linea);
    }
}

// Ranks the ships by repeated search: each rank takes the nearest ship farther than the previous
// rank's distance. Distances of 30, 50, 50 and 80 fill ranks with 30, one of the 50s and 80, and
// the fourth rank repeats the ship at 80.
void Nucleo_K5193::Ordena_flota() {
    const int n = Barcos_en_juego(v);
    v.Distancia_minima = 1000.0f;
    // One coin is drawn for the whole pass and shared by every Engano_restos call in it.
    const bool moneda = Moneda_restos();
    auto participa = [this](int i) { return A_flote(v.Enemigos[i]) || Hundiendose(v.Enemigos[i]); };

    float previa = 0.0f;
    int candidato = 0;
    for (int r = 1; r <= n; ++r) {
        const int j = r;
        int hallado = 0;
        float menor = 1000.0f;
        int cercano = 0;
        float menor_en_marcha = 1000.0f;
        for (int i = 1; i <= n; ++i) {
            if (!participa(i)) continue;
            const float d = v.Enemigos[i].Distancia_sub;
            // Ships at 1000 or more are left out, as is any ship no farther than the last rank,
            // which is why equal distances collapse into one rank.
            if (d >= 1000.0f || d <= previa) continue;
            if (d < menor) {
                menor = d;
                hallado = i;
            }
            if (v.Enemigos[i].Nudos > 0 && d < menor_en_marcha) {
                menor_en_marcha = d;
                cercano = i;
            }
        }
        // The first scan sees every ship, so the nearest one under way is its find; with none under way the
        // last one found stays.
        if (r == 1 && cercano != 0) v.Barco_mas_cercano = static_cast<uint8_t>(cercano);
        if (hallado != 0) {
            candidato = hallado;
            previa = menor;
        } else {
            previa = 1000.0f;  // every later rank repeats the last one found
        }
        v.Orden_distancia[r] = static_cast<uint8_t>(candidato);

        Unidad_enemiga& c = v.Enemigos[candidato];
        // When the candidate is nearer than the current minimum, the minimum is taken from
        // Barco_mas_cercano's distance.
        if (c.Distancia_sub < v.Distancia_minima)
            v.Distancia_minima = v.Enemigos[std::min<int>(v.Barco_mas_cercano, Max_enemigos)].Distancia_sub;
        if (A_flote(c)) {
            // The colour shades by rank: rank 1 gives RGB(239, 31, 0) and rank 2 gives RGB(223,
            // 63, 0). Sinking ships instead get a new random red each tick, so they flicker.
            c.Color_unidad = RGB(255 - 16 * r, 32 * r - 1, 0);
        } else if (Hundiendose(c)) {
            const int rojo = Sorteo(255);
            const int verde = Sorteo(31);
            c.Color_unidad = RGB(rojo, verde, 0);
        }
        // Since j counts up to n, Buque_principal ends as the highest-numbered ship afloat. With
        // none afloat it keeps its old value.
        if (A_flote(v.Enemigos[j])) v.Buque_principal = static_cast<uint8_t>(j);
        Engano_restos(static_cast<uint8_t>(j), moneda);
    }
}

void Nucleo_K5193::Avisos_enemigos() {
    const float d = v.Distancia_minima;
    if (!m.Enemigo_atacando) {
        // Someone close while the boat runs quiet: the lamp tells how close, in steps of 10 pixels.
        const int paso = static_cast<int>(std::floor(d / 10.0f + 1.0f));
        // System 11 is the hydrophones' row in Tabla_sistemas, so with the hydrophones damaged
        // this warning stays dark.
        if (d < 40.0f && m.Tipo_maquinas == 2 && m.Fase_parpadeo && !m.Radar_activo && !v.Averias[11].Averiado) {
            vista.Mueve_aviso(paso * 12 + 18);
            vista.Aviso_ataque(true);
        }
        if (d < 40.0f && m.Tipo_maquinas == 1 && m.Fase_parpadeo && !m.Radar_activo && m.Orden_maquinas == 0) {
            vista.Mueve_aviso(paso * 6 + 16);
            vista.Aviso_ataque(true);
        }
        vista.Barra_visible(false);
    } else {
        // The bar fills as the nearest ship closes in: d = 20 gives about 50, and the 40.001
        // divisor leaves d = 40 just above zero.
        vista.Ancho_barra(d <= 40.0f ? 100.0f - d * 100.0f / 40.001f : 0.0f);
        vista.Barra_visible(true);
    }
    // Switching the lamp off on every off phase makes it blink in step with Fase_parpadeo.
    if (!m.Fase_parpadeo) vista.Aviso_ataque(false);
}

}  // namespace simulador
