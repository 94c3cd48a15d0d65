#include "logic/games/destructor/vistas_destructor.h"

#include "resources/destructor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace vistas_destructor {

using plataforma::Lienzo;

QPoint Pixel_de_casilla(const Juego_destructor& juego, int x, int y) {
    const Datos_destructor& e = juego.Elegido();
    return QPoint(32 * (x - e.x + 5), 32 * (y - e.y + 5));
}

namespace {

// A turn redraws the views once per submarine moved, so they are composed in a picture of their own with whole-row
// writes and laid on their surface in one block copy; the pixels are those the surface's own box, line, copy and
// text operations would give.
class Lamina {
public:
    Lamina(const Lienzo& destino, plataforma::Color fondo) : img_(Hoja(destino)) { img_.fill(tinta(fondo)); }
    // A filled box, both corners included.
    void caja(int x1, int y1, int x2, int y2, plataforma::Color c) {
        const int xa = std::max(0, x1), xb = std::min(img_.width() - 1, x2);
        const int ya = std::max(0, y1), yb = std::min(img_.height() - 1, y2);
        if (xa > xb) return;
        const QRgb q = tinta(c);
        for (int y = ya; y <= yb; ++y) {
            QRgb* fila = reinterpret_cast<QRgb*>(img_.scanLine(y));
            std::fill(fila + xa, fila + xb + 1, q);
        }
    }
    void copia(const QImage& origen, int x, int y) {
        for (int j = 0; j < origen.height(); ++j) {
            if (y + j < 0 || y + j >= img_.height()) continue;
            const QRgb* o = reinterpret_cast<const QRgb*>(origen.constScanLine(j));
            QRgb* d = reinterpret_cast<QRgb*>(img_.scanLine(y + j));
            for (int i = 0; i < origen.width(); ++i)
                if (x + i >= 0 && x + i < img_.width()) d[x + i] = 0xFF000000u | o[i];
        }
    }
    // A ship's number as the sea view's font writes it (MS Sans Serif 8.25 bold, black) with its top left at (x, y).
    void numero(int n, int x, int y) {
        for (const QPoint& p : Tinta_numero(n)) {
            const int px = x + p.x(), py = y + p.y();
            if (px >= 0 && py >= 0 && px < img_.width() && py < img_.height())
                reinterpret_cast<QRgb*>(img_.scanLine(py))[px] = 0xFF000000u;
        }
    }
    void poner_en(Lienzo& destino) { destino.ponerImagen(img_); }

private:
    static QRgb tinta(plataforma::Color c) { return 0xFF000000u | plataforma::aQRgb(c); }
    // The inked pixels of a number, written once by the surface's own text output.
    static const std::vector<QPoint>& Tinta_numero(int n) {
        static std::map<int, std::vector<QPoint>> cache;
        auto it = cache.find(n);
        if (it != cache.end()) return it->second;
        Lienzo borrador(40, 24, plataforma::Blanco);
        borrador.setFontName(QStringLiteral("MS Sans Serif"));
        borrador.setFontSize(8.25);
        borrador.setFontBold(true);
        borrador.setForeColor(plataforma::Negro);
        borrador.Print(QString::number(n));
        std::vector<QPoint> puntos;
        for (int y = 0; y < borrador.alto(); ++y)
            for (int x = 0; x < borrador.ancho(); ++x)
                if (borrador.Point(x, y) != plataforma::Blanco) puntos.push_back(QPoint(x, y));
        return cache[n] = std::move(puntos);
    }
    // One picture for each surface, kept from one redraw to the next at the surface's size: two surfaces of one
    // size never compose in the same picture. A surface that takes the place of a gone one finds its picture,
    // which every composition fills whole first.
    static QImage& Hoja(const Lienzo& destino) {
        static std::map<const Lienzo*, QImage> hojas;
        QImage& h = hojas[&destino];
        const QSize tamaño(destino.ancho(), destino.alto());
        if (h.size() != tamaño) h = QImage(tamaño, QImage::Format_RGB32);
        return h;
    }
    QImage& img_;
};

void Casilla_llena(Lamina& mar, QPoint p, plataforma::Color c) { mar.caja(p.x(), p.y(), p.x() + 31, p.y() + 31, c); }

void Barco(Lamina& mar, QPoint p, const QImage& imagen, int numero) {
    mar.copia(imagen, p.x(), p.y());
    mar.numero(numero, p.x() + 21, p.y());
}

void Rejilla(Lamina& mar) {
    for (int i = 0; i <= 11; ++i) mar.caja(32 * i, 0, 32 * i, 352, Amarillo);
    for (int i = 0; i <= 11; ++i) mar.caja(0, 32 * i, 352, 32 * i, Amarillo);
}

}  // namespace

// Land within five cells of the chosen destroyer, the ships afloat (submarines on the surface) and, in throw
// mode, the targets.
static void Ver_celdas(Juego_destructor& juego, Lamina& mar);

Resultado_vistas Ver_casillas(Juego_destructor& juego, Superficies s) {
    if (s.P_mar.BackColor() != Marino) s.P_mar.setBackColor(Marino);
    Lamina mar(s.P_mar, Marino);

    Datos_destructor& e = juego.Destructores[juego.Destructor_elegido];
    // Before the first game there is no destroyer to show cells around.
    if (e.x >= Juego_destructor::Minimo && e.x <= Juego_destructor::Maximo && e.y >= Juego_destructor::Minimo &&
        e.y <= Juego_destructor::Maximo)
        Ver_celdas(juego, mar);
    Rejilla(mar);
    mar.poner_en(s.P_mar);
    Resultado_vistas r;
    r.S_ventana = Ver_mapa(juego, s.P_mapa);
    Ver_distancias(juego, s.P_fondo);
    r.etiquetas = Etiquetas_restauracion(juego);
    return r;
}

static void Ver_celdas(Juego_destructor& juego, Lamina& mar) {
    Datos_destructor& e = juego.Destructores[juego.Destructor_elegido];
    for (int x = e.x - 5; x <= e.x + 5; ++x)
        for (int y = e.y - 5; y <= e.y + 5; ++y)
            if (juego.Mapa_mar[x][y] == 0) Casilla_llena(mar, Pixel_de_casilla(juego, x, y), Verde);

    for (int d = 1; d <= juego.Num_destructores; ++d) {
        const Datos_destructor& D = juego.Destructores[d];
        if (D.Daño >= 2) continue;
        Barco(mar, Pixel_de_casilla(juego, D.x, D.y),
              D.Daño != 0 ? recursos::destructor_barco_tocado() : recursos::destructor_barco(), d);
    }
    for (int n = 1; n <= juego.Num_submarinos; ++n) {
        const Datos_submarino& S = juego.Submarinos[n];
        if (S.Sumergido != 0 || S.Daño >= 2) continue;
        Barco(mar, Pixel_de_casilla(juego, S.x, S.y),
              S.Daño != 0 ? recursos::destructor_subma_tocado() : recursos::destructor_subma(), n);
    }

    if (juego.Modo_disparo) {
        // Right, left, up, down; the near cell first, and a blocked near cell blocks the far one too.
        struct Direccion {
            int dx, dy, cerca, lejos;
        };
        static constexpr Direccion Direcciones[4] = {{1, 0, Derecha1, Derecha2},
                                                     {-1, 0, Izquierda1, Izquierda2},
                                                     {0, -1, Arriba1, Arriba2},
                                                     {0, 1, Abajo1, Abajo2}};
        for (const Direccion& dir : Direcciones) {
            const int x1 = e.x + dir.dx, y1 = e.y + dir.dy;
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

QPoint Ver_mapa(const Juego_destructor& juego, Lienzo& mapa) {
    if (mapa.BackColor() != Marino) mapa.setBackColor(Marino);
    Lamina lamina(mapa, Marino);
    auto cuadro = [&](int x, int y, plataforma::Color c) {
        lamina.caja(4 * (x - 6), 4 * (y - 6), 4 * (x - 5) - 1, 4 * (y - 5) - 1, c);
    };
    for (int x = Juego_destructor::Minimo; x <= Juego_destructor::Maximo; ++x)
        for (int y = Juego_destructor::Minimo; y <= Juego_destructor::Maximo; ++y)
            if (juego.Mapa_mar[x][y] == 0) cuadro(x, y, Verde);
    for (int d = 1; d <= juego.Num_destructores; ++d)
        if (juego.Destructores[d].Daño < 2) cuadro(juego.Destructores[d].x, juego.Destructores[d].y, Rojo);
    for (int n = 1; n <= juego.Num_submarinos; ++n)
        if (juego.Submarinos[n].Sumergido == 0) cuadro(juego.Submarinos[n].x, juego.Submarinos[n].y, Amarillo);
    lamina.poner_en(mapa);
    const Datos_destructor& e = juego.Elegido();
    return QPoint((e.x - 11) * 4, (e.y - 11) * 4);
}

void Ver_distancias(const Juego_destructor& juego, Lienzo& fondo) {
    Lamina lamina(fondo, fondo.BackColor());
    const Datos_destructor& e = juego.Elegido();
    double m = 200;
    for (int n = 1; n <= juego.Num_submarinos; ++n) {
        const Datos_submarino& S = juego.Submarinos[n];
        if (S.Daño >= 2) continue;
        const double dy = e.y - S.y, dx = e.x - S.x;
        m = std::min(m, std::sqrt(dy * dy + dx * dx));
    }
    const int k = std::min(5, static_cast<int>(std::floor(m)));
    for (int i = 0; i <= k; ++i) lamina.caja(16 * i, 0, 16 * i + 11, 12, i == 0 ? Rojo : (i <= 2 ? Amarillo : Azul));
    lamina.poner_en(fondo);
}

Etiquetas_resto Etiquetas_restauracion(const Juego_destructor& juego) {
    Etiquetas_resto r;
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
