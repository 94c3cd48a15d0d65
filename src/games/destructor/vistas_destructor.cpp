/*
 * Draws the destroyer game's three views from Juego_destructor: an 11 x 11 sea window centred on
 * the chosen destroyer, a 4-pixel-per-cell map of the whole board, and the distance bar. It also
 * works out which restoration labels show. Ver_casillas is the entry point. It clears the sea,
 * draws land, ships and, in throw mode, the red targets, then draws the grid, the map and the bar.
 * It returns the map offset for S_ventana and the labels. Drawing the targets also writes the
 * chosen destroyer's Blanco flags, which only a redraw in throw mode updates.
 */
#include "games/destructor/vistas_destructor.h"

#include "resources/destructor.h"

#include <cmath>

namespace vistas_destructor {

using plataforma::Lienzo;

QPoint Pixel_de_casilla(const Juego_destructor& juego, int x, int y) {
    const Datos_destructor& e = juego.Elegido();
    // The chosen destroyer's cell is column and row 5 (pixel 160). With the destroyer at (20, 20),
    // cell (22, 19) starts at pixel (224, 128).
    return QPoint(32 * (x - e.x + 5), 32 * (y - e.y + 5));
}

namespace {

// The fill covers all 32 x 32 pixels of a cell. The grid is drawn afterwards, so its yellow lines
// lie over the fills' edges.
void Casilla_llena(Lienzo& mar, QPoint p, plataforma::Color c) { mar.BoxF(p.x(), p.y(), p.x() + 31, p.y() + 31, c); }

// The picture goes at the cell's corner. The number is printed 21 pixels right of it, on the top
// row, by moving the current position first.
void Barco(Lienzo& mar, QPoint p, const QImage& imagen, int numero) {
    mar.PaintPicture(imagen, p.x(), p.y());
    mar.setCurrentX(p.x() + 21);
    mar.setCurrentY(p.y());
    mar.Print(QString::number(numero));
}

}  // namespace

// Land, ships and, in throw mode, the targets (steps 2 to 5 of the redraw).
static void Ver_celdas(Juego_destructor& juego, Lienzo& mar);

Resultado_vistas Ver_casillas(Juego_destructor& juego, Superficies s) {
    Lienzo& mar = s.P_mar;
    if (mar.BackColor() != Marino) mar.setBackColor(Marino);
    mar.setFontName(QStringLiteral("MS Sans Serif"));
    mar.setFontSize(8.25);
    mar.setFontBold(true);
    mar.setForeColor(plataforma::Negro);
    // Cls clears to the Marino back colour set above.
    mar.Cls();

    Datos_destructor& e = juego.Destructores[juego.Destructor_elegido];
    // Before the first game there is no destroyer to show cells around.
    if (e.x >= Juego_destructor::Minimo && e.x <= Juego_destructor::Maximo && e.y >= Juego_destructor::Minimo &&
        e.y <= Juego_destructor::Maximo)
        Ver_celdas(juego, mar);
    // The grid comes after the cells so that the lines stay visible over land and ships.
    Dibuja_rejilla(mar);
    Resultado_vistas r;
    r.S_ventana = Ver_mapa(juego, s.P_mapa);
    Ver_distancias(juego, s.P_fondo);
    r.etiquetas = Etiquetas_restauracion(juego);
    return r;
}

static void Ver_celdas(Juego_destructor& juego, Lienzo& mar) {
    Datos_destructor& e = juego.Destructores[juego.Destructor_elegido];
    // The loop covers the 11 x 11 cells around the destroyer, and a Mapa_mar value of 0 is painted
    // green as land.
    for (int x = e.x - 5; x <= e.x + 5; ++x)
        for (int y = e.y - 5; y <= e.y + 5; ++y)
            if (juego.Mapa_mar[x][y] == 0) Casilla_llena(mar, Pixel_de_casilla(juego, x, y), Verde);

    for (int d = 1; d <= juego.Num_destructores; ++d) {
        const Datos_destructor& D = juego.Destructores[d];
        // A destroyer with Daño 2 or more is not drawn. Daño 1 uses the hit picture.
        if (D.Daño >= 2) continue;
        Barco(mar, Pixel_de_casilla(juego, D.x, D.y),
              D.Daño != 0 ? recursos::destructor_barco_tocado() : recursos::destructor_barco(), d);
    }
    for (int n = 1; n <= juego.Num_submarinos; ++n) {
        const Datos_submarino& S = juego.Submarinos[n];
        // Submerged submarines and those with Daño 2 or more stay hidden.
        if (S.Sumergido != 0 || S.Daño >= 2) continue;
        Barco(mar, Pixel_de_casilla(juego, S.x, S.y),
              S.Daño != 0 ? recursos::destructor_subma_tocado() : recursos::destructor_subma(), n);
    }

    if (juego.Modo_disparo) {
        // Right, left, up, down; the near cell first, and a blocked near cell blocks the far one too.
        struct Direccion { int dx, dy, cerca, lejos; };
        static constexpr Direccion Direcciones[4] = {
            {1, 0, Derecha1, Derecha2}, {-1, 0, Izquierda1, Izquierda2}, {0, -1, Arriba1, Arriba2}, {0, 1, Abajo1, Abajo2}};
        for (const Direccion& dir : Direcciones) {
            const int x1 = e.x + dir.dx, y1 = e.y + dir.dy;
            // Land or a destroyer next to the ship blocks both cells in that direction, so their
            // flags are cleared without painting.
            if (juego.Tierra_o_destructor(juego.Mapa_mar[x1][y1])) {
                e.Blanco[dir.cerca] = false;
                e.Blanco[dir.lejos] = false;
                continue;
            }
            Casilla_llena(mar, Pixel_de_casilla(juego, x1, y1), Rojo);
            e.Blanco[dir.cerca] = true;
            const int x2 = e.x + 2 * dir.dx, y2 = e.y + 2 * dir.dy;
            if (juego.Tierra_o_destructor(juego.Mapa_mar[x2][y2])) {
                e.Blanco[dir.lejos] = false;
            } else {
                Casilla_llena(mar, Pixel_de_casilla(juego, x2, y2), Rojo);
                e.Blanco[dir.lejos] = true;
            }
        }
    }
}

void Dibuja_rejilla(Lienzo& mar) {
    // Twelve lines each way, at 0, 32 … 352, frame the 11 cells of 32 pixels.
    for (int i = 0; i <= 11; ++i) mar.Line(32 * i, 0, 32 * i, 352, Amarillo);
    for (int i = 0; i <= 11; ++i) mar.Line(0, 32 * i, 352, 32 * i, Amarillo);
}

QPoint Ver_mapa(const Juego_destructor& juego, Lienzo& mapa) {
    if (mapa.BackColor() != Marino) mapa.setBackColor(Marino);
    mapa.Cls();
    auto cuadro = [&](int x, int y, plataforma::Color c) {
        // Board cell 6 lands at map pixel 0 and each cell takes 4 pixels: x 6 fills 0..3 and x 7
        // fills 4..7.
        mapa.BoxF(4 * (x - 6), 4 * (y - 6), 4 * (x - 5) - 1, 4 * (y - 5) - 1, c);
    };
    for (int x = Juego_destructor::Minimo; x <= Juego_destructor::Maximo; ++x)
        for (int y = Juego_destructor::Minimo; y <= Juego_destructor::Maximo; ++y)
            if (juego.Mapa_mar[x][y] == 0) cuadro(x, y, Verde);
    for (int d = 1; d <= juego.Num_destructores; ++d)
        if (juego.Destructores[d].Daño < 2) cuadro(juego.Destructores[d].x, juego.Destructores[d].y, Rojo);
    for (int n = 1; n <= juego.Num_submarinos; ++n)
        if (juego.Submarinos[n].Sumergido == 0) cuadro(juego.Submarinos[n].x, juego.Submarinos[n].y, Amarillo);
    const Datos_destructor& e = juego.Elegido();
    // This is the map pixel of the sea window's top-left cell, (e.x - 5 - 6) * 4. A destroyer at x
    // 20 gives 36.
    return QPoint((e.x - 11) * 4, (e.y - 11) * 4);
}

void Ver_distancias(const Juego_destructor& juego, Lienzo& fondo) {
    fondo.Cls();
    const Datos_destructor& e = juego.Elegido();
    // The start value of 200 exceeds any distance, so with no live submarine k becomes 5.
    double m = 200;
    for (int n = 1; n <= juego.Num_submarinos; ++n) {
        const Datos_submarino& S = juego.Submarinos[n];
        if (S.Daño >= 2) continue;
        const double dy = e.y - S.y, dx = e.x - S.x;
        m = std::min(m, std::sqrt(dy * dy + dx * dx));
    }
    // k is the nearest distance rounded down and capped at 5, and k + 1 boxes are drawn: 0 red, 1
    // and 2 yellow, 3 to 5 blue. A submarine at (2, 2) from the destroyer is sqrt(8) ≈ 2.83 away,
    // so k is 2 and the boxes are red, yellow, yellow.
    const int k = std::min(5, static_cast<int>(std::floor(m)));
    for (int i = 0; i <= k; ++i)
        fondo.BoxF(16 * i, 0, 16 * i + 11, 12, i == 0 ? Rojo : (i <= 2 ? Amarillo : Azul));
}

Etiquetas_resto Etiquetas_restauracion(const Juego_destructor& juego) {
    Etiquetas_resto r;
    // Without permission, Label3 shows "SIN PERMISO". With permission, Label3 and L_tuyos show
    // only once a destroyer is lost; otherwise the text is set and the visibility flags keep their
    // defaults. The submarine side below follows the same pattern.
    if (!juego.Resto_destructores) {
        r.ver_Label3 = true;
        r.Label3 = QStringLiteral("SIN PERMISO");
    } else if (juego.Destructores_perdidos >= 1) {
        r.ver_L_tuyos = r.ver_Label3 = true;
        r.Label3 = QStringLiteral("MI RESTO");
    } else {
        r.Label3 = QStringLiteral("MI RESTO");
    }
    if (!juego.Resto_submarinos) {
        r.ver_Label4 = true;
        r.Label4 = QStringLiteral("SIN PERMISO");
    } else if (juego.Submarinos_hundidos >= 1) {
        r.ver_L_pasos = r.ver_Label4 = true;
        r.Label4 = QStringLiteral("RESTO E.");
    } else {
        r.Label4 = QStringLiteral("RESTO E.");
    }
    return r;
}

}  // namespace vistas_destructor
