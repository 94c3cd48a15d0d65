#include "logic/app/matasellos.h"

#include "platform/error.h"
#include "platform/numeros.h"
#include "resources/cuno_base.h"
#include "resources/sello_base.h"

#include <QRegularExpression>
#include <cmath>

using namespace plataforma;

// ---------------------------------------------------------------------------------------------- ImagenCarga

void ImagenCarga::setPicture(const QImage& imagen) {
    imagen_ = imagen;
    tomarTamañoSinEstirar();
}

void ImagenCarga::setStretch(bool estirar) {
    estirar_ = estirar;
    tomarTamañoSinEstirar();
}

void ImagenCarga::tomarTamañoSinEstirar() {
    if (!estirar_) {
        ancho_ = imagen_.width();
        alto_ = imagen_.height();
    }
    cambiado();
}

void ImagenCarga::setWidth(double ancho) {
    ancho_ = ancho;
    cambiado();
}

void ImagenCarga::setHeight(double alto) {
    alto_ = alto;
    cambiado();
}

// ----------------------------------------------------------------------------------------------- Matasellos

Matasellos::Matasellos(EstadoDiseño& estado) : estado_(estado) {
    Picture2.setFontName(QStringLiteral("Small Fonts"));
    Picture2.setFontSize(6);
    Poner_cuño(recursos::cuno_base());
    Poner_sello(recursos::sello_base());
}

std::shared_ptr<Lienzo> Matasellos::compartir(const Lienzo& lienzo) const {
    for (const auto& l : {lienzo1_, lienzo2_, lienzo3_, lienzo4_})
        if (l.get() == &lienzo) return l;
    return nullptr;
}

void Matasellos::usarControles(ControlesMatasellos* controles) { controles_ = controles ? controles : &propios_; }

void Matasellos::Valores_iniciales() {
    Cuño_fijo = true;
    X_cuño = 30;
    Y_cuño = 30;
    Texto_superior = QStringLiteral("Texto arco superior");
    Texto_inferior = QStringLiteral("Texto arco inferior");
    Angulo_superior = 170;
    Angulo_inferior = 170;
    Altura_textos = 76;
    Giro_superior = 0;
    Giro_inferior = 0;
    Color_borde = Negro;
    Ancho_marco_exterior = 3;
    Color_marco_exterior = Negro;
    Ancho_marco_interior = 4;
    Color_marco_interior = Negro;
    // 3, although the width option shown selected at start stands for 4: the first border is thinner.
    Ancho_borde = 3;
    Redibujar = false;
}

// ---- the pipeline

void Matasellos::Calcula_tamaños() {
    Ancho_sello = CInt(Image_carga.Width());
    Alto_sello = CInt(Image_carga.Height());
    X_sello = CInt(145.0 - Ancho_sello / 2.0);
    Y_sello = CInt(145.0 - Alto_sello / 2.0);
}

namespace {
bool dibujoDirecto = false;

// The arc glyphs' height for glifoGirado: 8 points (160 twips) at 15 twips to the pixel, negative for a
// character height.
int alturaGlifosArco() { return CInt(-(8.0 * 20.0) / 15.0); }

// The die's top left 121 x 121 pixels with every pixel that is not exactly white in the ink, however pale it
// is. With the tone "DEBIL" the ink is merged (ORed) into the die's own pixel, so dark die pixels keep their
// shade. Worked out on the side and put on the canvas in one piece: the same pixels as setting them one by one,
// at a fraction of the cost.
QImage entintar(const QImage& plantilla, int modo, Color color) {
    const QRgb tinta = aQRgb(color) & 0xFFFFFF;
    QImage cuño = plantilla.copy(0, 0, 121, 121);
    for (int y = 0; y < cuño.height(); ++y) {
        QRgb* fila = reinterpret_cast<QRgb*>(cuño.scanLine(y));
        for (int x = 0; x < cuño.width(); ++x) {
            const QRgb p = fila[x] & 0xFFFFFF;
            if (p != 0xFFFFFF) fila[x] = 0xFF000000u | combinarModo(modo, tinta, p);
        }
    }
    return cuño;
}
}  // namespace

void Matasellos::fijarDibujoDirecto(bool directo) { dibujoDirecto = directo; }

void Matasellos::olvidarCapas() {
    entintado_ = {};
    cuño_ = {};
    sello_ = {};
    compuesto_ = 0;
}

void Matasellos::Carga_cuño() {
    Calcula_tamaños();
    // The shape tables hold the pixels of figures drawn without fill: a fill would need the canvas itself.
    if (dibujoDirecto || Picture2.FillStyle() != rellenos::Transparente) {
        cargaDirecta();
        return;
    }

    // What the postmark is drawn from, read as the step-by-step drawing reads it.
    const int modo = controles_->Option_Debil() ? modos::MergePen : modos::CopyPen;
    const Color tinta = estado_.Color_tinta;
    const bool arco = estado_.Arco_personalizado;
    Aro_grueso = arco && (Estilo_cuño == 8 || Estilo_cuño == 9);
    const ClaveEntintado claveEntintado{Picture3.imagen().cacheKey(), modo, tinta};
    ClaveCuño clave{claveEntintado, arco, arco ? Estilo_cuño : uint8_t{0}, Aro_grueso ? Blanco : tinta, {}, {}, {}, {}};
    if (arco) {
        for (const bool superior : {true, false}) {
            // Any failure ends the text quietly, as on the canvas.
            try {
                validarSpan(superior);
                const ArcoTexto a = disponerArco(superior);
                (superior ? clave.caraSuperior : clave.caraInferior) = a.cara;
                auto& glifos = superior ? clave.superior : clave.inferior;
                glifos.reserve(a.glifos.size());
                for (const GlifoArco& g : a.glifos)
                    glifos.push_back({g.caracter, static_cast<int>(redondeoPar(g.x)),
                                      static_cast<int>(redondeoPar(g.y)), g.escapement});
            } catch (const ErrorPlataforma&) {
            }
        }
    }

    if (!entintado_.vale(claveEntintado)) {
        entintado_.imagen = entintar(Picture3.imagen(), modo, tinta);
        entintado_.clave = claveEntintado;
    }
    if (!cuño_.vale(clave)) {
        QImage cuño = entintado_.imagen;
        if (arco) {
            // Ring zone cleared, the style's figures in the ink, then the arc texts: all in the copy mode.
            const auto pintar = [&cuño](const Tramos& tramos, Color color) {
                const QRgb c = 0xFF000000u | (aQRgb(color) & 0xFFFFFF);
                for (const Tramo& t : tramos) {
                    QRgb* fila = reinterpret_cast<QRgb*>(cuño.scanLine(t.y));
                    std::fill(fila + t.x0, fila + t.x1 + 1, c);
                }
            };
            pintar(tramosZonaAro(), Blanco);
            pintar(tramosEstilo(Estilo_cuño), tinta);
            const QRgb c = 0xFF000000u | (aQRgb(clave.colorArcos) & 0xFFFFFF);
            const int altura = alturaGlifosArco();
            for (const bool superior : {true, false}) {
                const QString& cara = superior ? clave.caraSuperior : clave.caraInferior;
                for (const GlifoDibujado& g : superior ? clave.superior : clave.inferior)
                    for (const QPoint& p : pixelesGlifo(g.caracter, cara, altura, g.escapement)) {
                        const int x = g.x + p.x(), y = g.y + p.y();
                        if (x >= 0 && y >= 0 && x < cuño.width() && y < cuño.height())
                            reinterpret_cast<QRgb*>(cuño.scanLine(y))[x] = c;
                    }
            }
        }
        cuño_.imagen = cuño;
        cuño_.clave = std::move(clave);
    }

    // The canvas left as the step-by-step drawing leaves it: copy mode, pen 1, then the centre texts.
    Picture2.setDrawMode(modos::CopyPen);
    Picture2.setDrawWidth(1);
    Picture2.ponerImagen(cuño_.imagen);
    Ver_texto();
    componer(controles_->CBrillo());
}

void Matasellos::cargaDirecta() {
    const int modo = controles_->Option_Debil() ? modos::MergePen : modos::CopyPen;
    Picture2.setDrawMode(modo);
    Picture2.ponerImagen(entintar(Picture3.imagen(), modo, estado_.Color_tinta));

    Picture2.setDrawMode(modos::CopyPen);
    Picture2.setDrawWidth(20);
    Aro_grueso = false;
    if (estado_.Arco_personalizado) Ver_estilo_cuño();
    Picture2.setDrawWidth(1);
    Ver_texto();
    Solapar();
}

void Matasellos::componer(bool brillo) {
    const ClaveSello clave{Image_carga.Picture().cacheKey(),
                           Picture1.Picture().cacheKey(),
                           X_sello,
                           Y_sello,
                           Ancho_sello,
                           Alto_sello,
                           Borde_color,
                           Color_borde,
                           Ancho_borde,
                           Borde_perforado,
                           Picture1.BackColor(),
                           Picture1.DrawMode(),
                           Picture1.DrawWidth(),
                           Picture1.ancho(),
                           Picture1.alto()};
    if (sello_.vale(clave)) {
        if (Picture1.imagen().cacheKey() == compuesto_) {
            // Nothing drew on the composite since the last redraw: only the postmark's patch goes back.
            Picture1.PaintPicture(sello_.imagen, compuestoX_, compuestoY_, 121, 121, compuestoX_, compuestoY_, 121,
                                  121);
        } else {
            Picture1.ponerImagen(sello_.imagen);
        }
        Picture1.setCurrentX(selloX_);
        Picture1.setCurrentY(selloY_);
        Picture1.setDrawWidth(selloGrosor_);
    } else {
        Picture1.Cls();
        Inserta_sello();
        sello_.imagen = Picture1.Image();
        sello_.clave = clave;
        selloX_ = Picture1.CurrentX();
        selloY_ = Picture1.CurrentY();
        selloGrosor_ = Picture1.DrawWidth();
    }
    Estampar_cuño(brillo);
    compuesto_ = Picture1.imagen().cacheKey();
    compuestoX_ = X_cuño;
    compuestoY_ = Y_cuño;
}

void Matasellos::Solapar() { Solapar(controles_->CBrillo()); }

void Matasellos::Solapar(bool brillo) {
    Picture1.Cls();
    Inserta_sello();
    Estampar_cuño(brillo);
}

namespace {

// Both postmark passes are worked out on a copy of the 121 x 121 patch of the composite under the postmark, which
// goes back in one piece: the same pixels as a block copy followed by a pass, pixel by pixel. `pasa` gets each
// postmark pixel without its alpha and the patch pixel under it.
template <class Pasada>
void Pasa_sobre_parche(Lienzo& compuesto, const Lienzo& cuño, int x0, int y0, Pasada pasa) {
    const QImage& postal = cuño.imagen();
    QImage parche = compuesto.imagen().copy(x0, y0, 121, 121);
    const int filas = std::min(parche.height(), postal.height());
    const int columnas = std::min(parche.width(), postal.width());
    for (int y = 0; y < filas; ++y) {
        const QRgb* origen = reinterpret_cast<const QRgb*>(postal.constScanLine(y));
        QRgb* destino = reinterpret_cast<QRgb*>(parche.scanLine(y));
        for (int x = 0; x < columnas; ++x) pasa(origen[x] & 0xFFFFFF, destino[x]);
    }
    // Pixels of the patch beyond the composite's edge (copy() fills them) are clipped by the copy back.
    compuesto.PaintPicture(parche, x0, y0);
}

}  // namespace

void Matasellos::Estampar_cuño(bool brillo) {
    // The postmark goes on by a bitwise AND, so that white leaves the stamp and the background unchanged and
    // ink darkens them. The brightness pass then puts every pixel that is exactly the ink back in the pure ink.
    const QRgb tinta = aQRgb(estado_.Color_tinta) & 0xFFFFFF;
    Pasa_sobre_parche(Picture1, Picture2, X_cuño, Y_cuño, [&](QRgb p, QRgb& destino) {
        if (p == 0xFFFFFF) return;
        destino = 0xFF000000u | ((brillo && p == tinta) ? tinta : (p & destino));
    });
}

void Matasellos::Pasada_brillo() {
    const QRgb tinta = aQRgb(estado_.Color_tinta) & 0xFFFFFF;
    Pasa_sobre_parche(Picture1, Picture2, X_cuño, Y_cuño, [&](QRgb p, QRgb& destino) {
        if (p == tinta) destino = 0xFF000000u | tinta;
    });
}

void Matasellos::Refrescar() {
    if (Redibujar) Carga_cuño();
    Redibujar = false;
}

// ---- stamp, border, perforation and frames

void Matasellos::Calcula_relacion() {
    const int w0 = CInt(Image_carga.Width());
    const int h0 = CInt(Image_carga.Height());
    // A picture without width or height has no ratio: it is left as it is.
    if (w0 <= 0 || h0 <= 0) return;
    if (w0 > h0) {
        Relacion_aspecto = static_cast<float>(static_cast<double>(w0) / h0);
        Image_carga.setStretch(true);
        Image_carga.setWidth(160);
        Image_carga.setHeight(160.0 / Relacion_aspecto);
    } else {
        Relacion_aspecto = static_cast<float>(static_cast<double>(h0) / w0);
        Image_carga.setStretch(true);
        Image_carga.setHeight(160);
        Image_carga.setWidth(160.0 / Relacion_aspecto);
    }
}

void Matasellos::Inserta_sello() {
    const QImage& sello = Image_carga.Picture();
    if (!sello.isNull() && Ancho_sello > 0 && Alto_sello > 0)
        Picture1.PaintPicture(sello, X_sello, Y_sello, Ancho_sello, Alto_sello, 0, 0, -1, -1, rop::SRCCOPY);

    if (Borde_color) {
        // The border covers exactly the outer w pixels of the stamp, inside its edge, for odd and even
        // widths alike: four filled strips rather than a wide pen, whose centring would leave an odd width
        // one pixel off on one side.
        const int w = std::max<int>(1, Ancho_borde);
        const int x1 = X_sello, y1 = Y_sello, x2 = X_sello + Ancho_sello - 1, y2 = Y_sello + Alto_sello - 1;
        Picture1.BoxF(x1, y1, x2, y1 + w - 1, Color_borde);
        Picture1.BoxF(x1, y2 - w + 1, x2, y2, Color_borde);
        Picture1.BoxF(x1, y1, x1 + w - 1, y2, Color_borde);
        Picture1.BoxF(x2 - w + 1, y1, x2, y2, Color_borde);
        Picture1.setDrawWidth(1);
    }

    if (Borde_perforado) {
        // Notches in the background colour look like holes. Their number does not depend on the stamp:
        // those past its far edge fall on the background and change nothing.
        const Color hueco = Picture1.BackColor();
        const int X = X_sello, Y = Y_sello, W = Ancho_sello, H = Alto_sello;
        // All in the one colour, so the order of the four edges does not matter.
        for (int i = 0; i <= 40; ++i) {
            const int d = 6 * i;
            Picture1.BoxF(X + d, Y, X + d + 2, Y + 3, hueco);  // top
            Picture1.PSet(X + d + 1, Y + 4, hueco);
            Picture1.BoxF(X + d, Y + H - 4, X + d + 2, Y + H - 1, hueco);  // bottom
            Picture1.PSet(X + d + 1, Y + H - 5, hueco);
            Picture1.BoxF(X, Y + d, X + 3, Y + d + 2, hueco);  // left
            Picture1.PSet(X + 4, Y + d + 1, hueco);
            Picture1.BoxF(X + W - 4, Y + d, X + W - 1, Y + d + 2, hueco);  // right
            Picture1.PSet(X + W - 5, Y + d + 1, hueco);
        }
    }
}

void Matasellos::Ver_Marco_interior() {
    if (Marco_interior) {
        const int g = Ancho_marco_interior;
        Picture1.setDrawWidth(1);
        Picture1.Box(X_sello - g, Y_sello - g, X_sello + Ancho_sello + g, Y_sello + Alto_sello + g,
                     Color_marco_interior);
        controles_->Frame6_Visible(true);
    } else {
        controles_->Frame6_Visible(false);
    }
}

void Matasellos::Ver_Marco_exterior() {
    if (!Marco_exterior) {
        controles_->Frame5_Visible(false);
        return;
    }
    controles_->Frame5_Visible(true);
    Refrescar();
    const CajaTotal& caja = Calcula_caja_total();
    const int w = Ancho_marco_exterior;
    Picture1.setDrawWidth(w);
    Picture1.Box(caja.izquierda - w, caja.arriba - w, caja.izquierda + caja.ancho + w, caja.arriba + caja.alto + w,
                 Color_marco_exterior);
    Picture1.setDrawWidth(1);
}

const CajaTotal& Matasellos::Calcula_caja_total() {
    int izquierdaSello, arribaSello, derechaSello, abajoSello;
    if (Marco_interior) {
        const int g = Ancho_marco_interior;
        izquierdaSello = X_sello - g;
        arribaSello = Y_sello - g;
        derechaSello = X_sello + Ancho_sello + g;
        abajoSello = Y_sello + Alto_sello + g;
    } else {
        izquierdaSello = X_sello;
        arribaSello = Y_sello;
        derechaSello = X_sello + Ancho_sello - 1;
        abajoSello = Y_sello + Alto_sello - 1;
    }
    int izquierda = X_cuño < izquierdaSello ? X_cuño : izquierdaSello;
    int arriba = Y_cuño < arribaSello ? Y_cuño : arribaSello;
    const bool conCodigo = !estado_.Texto_mision.isEmpty();
    if (conCodigo) {
        if (Caja_codigo.x < izquierda) izquierda = Caja_codigo.x;
        if (Caja_codigo.y < arriba) arriba = Caja_codigo.y;
    }
    int derecha = derechaSello > X_cuño + 120 ? derechaSello : X_cuño + 120;
    int abajo = abajoSello > Y_cuño + 120 ? abajoSello : Y_cuño + 120;
    if (conCodigo) {
        if (Caja_codigo.x + Caja_codigo.ancho > derecha) derecha = Caja_codigo.x + Caja_codigo.ancho;
        if (Caja_codigo.y + Caja_codigo.alto > abajo) abajo = Caja_codigo.y + Caja_codigo.alto;
    }
    Caja_total.izquierda = static_cast<int16_t>(izquierda);
    Caja_total.arriba = static_cast<int16_t>(arriba);
    Caja_total.derecha = static_cast<int16_t>(derecha);
    Caja_total.abajo = static_cast<int16_t>(abajo);
    Caja_total.ancho = static_cast<int16_t>(derecha - izquierda + 1);
    Caja_total.alto = static_cast<int16_t>(abajo - arriba + 1);
    return Caja_total;
}

// ---- ring styles, arc texts and centre texts

float Matasellos::Radianes(float grados) { return static_cast<float>(grados * 3.1415926 / 180.0); }
float Matasellos::Seno(float grados) { return static_cast<float>(std::sin(static_cast<double>(Radianes(grados)))); }
float Matasellos::Coseno(float grados) { return static_cast<float>(std::cos(static_cast<double>(Radianes(grados)))); }

bool Matasellos::trazarEstilo(Lienzo& l, uint8_t estilo, Color tinta) {
    l.setForeColor(tinta);
    auto bandaEstilo5 = [&] {
        l.Line(15, 75, 105, 75);
        l.Line(15, 77, 105, 77);
        l.Line(105, 77, 105, 96);
        l.Line(105, 96, 91, 96);
        l.Line(15, 77, 15, 96);
        l.Line(15, 96, 28, 96);
    };
    switch (estilo) {
    case 1:
        l.Circle(60, 60, 60, tinta);
        l.Circle(60, 60, 48, tinta);
        break;
    case 2: l.Circle(60, 60, 60, tinta); break;
    case 3: l.Circle(60, 60, 48, tinta); break;
    case 4:
        l.Circle(60, 60, 60, tinta);
        l.Circle(60, 60, 48, tinta, 5.96902594, 3.45575186);
        l.Line(15, 75, 105, 75);
        l.Circle(60, 60, 48, tinta, 3.989822602, 5.49778705);
        l.Line(28, 95, 92, 95);
        break;
    case 5:
        l.Circle(60, 60, 60, tinta);
        l.Circle(60, 60, 48, tinta, 5.96902594, 3.45575186);
        bandaEstilo5();
        l.Circle(60, 60, 48, tinta, 3.989822602, 5.450663161);
        break;
    case 6:
        l.Circle(60, 60, 48, tinta, 5.96902594, 3.45575186);
        bandaEstilo5();
        l.Circle(60, 60, 48, tinta, 3.989822602, 5.450663161);
        break;
    case 7:
        bandaEstilo5();
        l.Circle(60, 60, 48, tinta, 3.989822602, 5.450663161);
        break;
    case 8:
        l.setDrawWidth(12);
        l.Circle(60, 60, 53, tinta);
        l.setDrawWidth(1);
        return true;
    case 9:
        l.setDrawWidth(12);
        l.Circle(60, 60, 53, tinta);
        l.setDrawWidth(1);
        l.BoxF(15, 75, 105, 97, tinta);
        l.BoxF(30, 97, 90, 108, tinta);
        return true;
    default: break;
    }
    return false;
}

namespace {
// The pixels of a canvas that are not white, as runs along its rows.
template <typename Tramo>
std::vector<Tramo> tramosNoBlancos(const QImage& img) {
    std::vector<Tramo> tramos;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((fila[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            const int x0 = x;
            while (x + 1 < img.width() && (fila[x + 1] & 0xFFFFFF) != 0xFFFFFF) ++x;
            tramos.push_back({y, x0, x});
        }
    }
    return tramos;
}
}  // namespace

const Matasellos::Tramos& Matasellos::tramosZonaAro() {
    if (!tramosZona_) {
        // Drawn as Ver_estilo_cuño clears it, in black on white so that it can be read back.
        Lienzo borrador(Picture2.ancho(), Picture2.alto(), Blanco);
        borrador.setDrawWidth(20);
        borrador.Circle(60, 60, 55, Negro);
        tramosZona_ = tramosNoBlancos<Tramo>(borrador.imagen());
    }
    return *tramosZona_;
}

const Matasellos::Tramos& Matasellos::tramosEstilo(uint8_t estilo) {
    for (const auto& [e, tramos] : tramosEstilos_)
        if (e == estilo) return tramos;
    Lienzo borrador(Picture2.ancho(), Picture2.alto(), Blanco);
    trazarEstilo(borrador, estilo, Negro);
    tramosEstilos_.emplace_back(estilo, tramosNoBlancos<Tramo>(borrador.imagen()));
    return tramosEstilos_.back().second;
}

void Matasellos::Ver_estilo_cuño() {
    // A white ring of pen 20 at radius 55 whitens radii 45 to 65: whatever ring the die had is gone.
    Picture2.Circle(60, 60, 55, Blanco);
    Picture2.setDrawWidth(1);
    if (trazarEstilo(Picture2, Estilo_cuño, estado_.Color_tinta)) Aro_grueso = true;
    Ver_arco_superior();
    Ver_arco_inferior();
}

namespace {
// A text the span boxes accept as a number: blanks around a decimal number with an optional sign, point and
// exponent.
bool esNumerico(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$"));
    return numero.match(texto).hasMatch();
}
}  // namespace

void Matasellos::validarSpan(bool superior) {
    const QString texto = superior ? controles_->Text_A() : controles_->Text_A_2();
    int16_t& span = superior ? Angulo_superior : Angulo_inferior;
    bool aceptado = false;
    if (esNumerico(texto)) {
        QString normal = texto.trimmed();
        normal.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
        const double valor = normal.toDouble();
        // A span beyond the 16-bit range is refused like a text that is no number.
        if (std::isfinite(valor) && valor <= 360 && redondeoPar(valor) >= -32768) {
            span = CInt(valor);
            aceptado = true;
        }
    }
    if (!aceptado) {
        const QString digitos = QString::number(span);
        if (superior)
            controles_->setText_A(digitos);
        else
            controles_->setText_A_2(digitos);
    }
}

ArcoTexto Matasellos::disponerArco(bool superior) {
    ArcoTexto arco;
    const bool arial = !Aro_grueso && controles_->Option_Debil();
    arco.cara = arial ? QStringLiteral("Arial") : QStringLiteral("Arial Black");
    arco.radio = superior ? (arial ? 60 : 62) : (arial ? 47 : 45);

    const QString& t = superior ? Texto_superior : Texto_inferior;
    const int n = t.size();
    // An empty text would divide by zero: nothing goes on its arc.
    if (n == 0) return arco;
    const int span = superior ? Angulo_superior : Angulo_inferior;
    const int16_t paso = CInt(static_cast<double>(span) / n);
    float pos;
    if (superior) {
        pos = static_cast<float>(360.0 - span / 2.0 + paso / 2.0);
        pos = pos + Giro_superior;
    } else {
        pos = static_cast<float>(180.0 - span / 2.0 + paso / 2.0);
        pos = pos - Giro_inferior;
    }
    pos = pos - paso;
    arco.glifos.reserve(n);
    for (int i = 1; i <= n; ++i) {
        pos = pos + paso;
        if (pos >= 360) pos = pos - 360;
        GlifoArco g;
        g.caracter = superior ? t.mid(i - 1, 1) : t.mid(n - i, 1);
        // Width measured with the postmark's current font (the centre texts' "Small Fonts" 6).
        const float w = static_cast<float>(Picture2.TextWidth(g.caracter));
        g.centro = pos;
        g.angulo = superior ? pos - w / 2 : pos + w / 2;
        const double giro = superior ? (360.0 - g.angulo) * 10.0 : (360.0 - g.angulo + 180.0) * 10.0;
        // An escapement beyond the 16-bit range ends the text at this glyph; those placed before it stay.
        try {
            g.escapement = CInt(static_cast<float>(giro));
        } catch (const ErrorPlataforma&) {
            break;
        }
        g.x = static_cast<float>(60 + Seno(g.angulo) * arco.radio);
        g.y = static_cast<float>(61 - Coseno(g.angulo) * arco.radio);
        arco.glifos.push_back(std::move(g));
    }
    return arco;
}

ArcoTexto Matasellos::Disposicion_arco_superior() { return disponerArco(true); }

ArcoTexto Matasellos::Disposicion_arco_inferior() { return disponerArco(false); }

const std::vector<QPoint>& Matasellos::pixelesGlifo(const QString& glifo, const QString& cara, int altura,
                                                    int escapement) {
    const QString clave =
        cara + QChar(0x1F) + glifo + QChar(0x1F) + QString::number(altura) + QChar(0x1F) + QString::number(escapement);
    auto it = glifos_.find(clave);
    if (it != glifos_.end()) return it->second;
    // A rotated glyph lands on whole pixels relative to its rounded anchor, so its pixels are drawn once on a
    // scratch canvas and kept as offsets: every redraw of the same text (each designer action, each drag)
    // then sets them directly instead of laying out the font again.
    if (glifos_.size() > 4096) glifos_.clear();
    constexpr int lado = 160, centro = lado / 2;
    Lienzo borrador(lado, lado, Blanco);
    borrador.setForeColor(Negro);
    borrador.glifoGirado(centro, centro, glifo, cara, altura, escapement);
    std::vector<QPoint> puntos;
    const QImage& img = borrador.imagen();
    for (int y = 0; y < lado; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < lado; ++x)
            if ((fila[x] & 0xFFFFFF) == 0) puntos.emplace_back(x - centro, y - centro);
    }
    return glifos_.emplace(clave, std::move(puntos)).first->second;
}

void Matasellos::dibujarArco(const ArcoTexto& arco) {
    const int altura = alturaGlifosArco();
    for (const GlifoArco& g : arco.glifos) {
        // The anchor is rounded to a whole pixel as the canvas rounds any position.
        const int ax = static_cast<int>(redondeoPar(g.x)), ay = static_cast<int>(redondeoPar(g.y));
        for (const QPoint& p : pixelesGlifo(g.caracter, arco.cara, altura, g.escapement))
            Picture2.PSet(ax + p.x(), ay + p.y());
    }
}

void Matasellos::verArco(bool superior) {
    // Any failure ends the text quietly; the glyphs drawn so far stay.
    try {
        validarSpan(superior);
        Picture2.setForeColor(Aro_grueso ? Blanco : estado_.Color_tinta);
        dibujarArco(disponerArco(superior));
    } catch (const ErrorPlataforma&) {
    }
}

void Matasellos::Ver_arco_superior() { verArco(true); }

void Matasellos::Ver_arco_inferior() { verArco(false); }

void Matasellos::Ver_texto() {
    Picture2.setForeColor(Estilo_cuño == 9 ? Blanco : estado_.Color_tinta);
    Picture2.setFontName(QStringLiteral("Small Fonts"));
    Picture2.setFontSize(6);
    const QString texto1 = controles_->Text1();
    Picture2.setCurrentX(60.5 - Picture2.TextWidth(texto1) / 2);
    Picture2.setCurrentY(Altura_textos);
    Picture2.Print(texto1);
    const QString texto2 = controles_->Text2();
    Picture2.setCurrentX(60.5 - Picture2.TextWidth(texto2) / 2);
    Picture2.setCurrentY(Altura_textos + 10);
    Picture2.Print(texto2);
}

// ---- the picture hand-over entry

void Matasellos::Poner_cuño(const QImage& cuño) {
    // The template keeps its 121 x 121 client area: a larger die shows its top left part, a smaller one
    // leaves white around it.
    Picture3.setPicture(cuño);
}

void Matasellos::Poner_sello(const QImage& imagen) {
    Image_carga.setStretch(false);
    Image_carga.setPicture(imagen);
}
