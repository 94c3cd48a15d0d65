/*
 * GoogleTest value printers for the Qt types and the program's enums that tests compare, so a
 * failed assertion shows readable values instead of raw bytes. Each PrintTo overload lies in the
 * namespace of the type it prints, where GoogleTest's argument-dependent lookup finds it. Images
 * print as size, format and a hash of their pixel bytes, and colours and palettes as hex. Enums
 * print through prueba::deletreo, and operator<< lets a QString be streamed into assertion
 * messages.
 */
#include "support/impresoras.h"

#include "logic/collections/archivo_coleccion.h"
#include "logic/collections/generadora.h"
#include "logic/games/detective/caso_detective.h"
#include "logic/games/logica/juego_logica.h"
#include "logic/games/parejas/tablero_parejas.h"
#include "logic/games/puzzle/tablero.h"
#include "platform/imagenes.h"
#include "platform/tipo_coleccion.h"
#include "platform/widgets/ventana.h"
#include "simulator/displays/pantalla_apoyo.h"
#include "simulator/displays/sala_torpedos.h"
#include "simulator/engine/fachada.h"
#include "support/enumeradores.h"

#include <QChar>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>
#include <QUrl>
#include <cstdio>
#include <ostream>

namespace {

// An opaque colour prints as #rrggbb and any other as #aarrggbb, so alpha shows only when it
// matters.
std::string hex(const QColor& c) { return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString(); }

// Tells two pictures of one size apart: a hash of the bytes each row uses (not the padding after them).
uint64_t huella(const QImage& i) {
    uint64_t h = 14695981039346656037ull;
    // Bytes of pixel data per row: a width of 10 at depth 1 gives (10 + 7) / 8 = 2. Scan lines are
    // padded beyond that, and leaving the padding out keeps equal pictures hashing equal.
    const auto usados = static_cast<size_t>((i.width() * i.depth() + 7) / 8);
    for (int y = 0; y < i.height(); ++y) {
        const uchar* fila = i.constScanLine(y);
        // Each byte is xored in and then multiplied, so the order of the bytes changes the result.
        for (size_t x = 0; x < usados; ++x) h = (h ^ fila[x]) * 1099511628211ull;
    }
    return h;
}

}  // namespace

void PrintTo(const QChar& c, std::ostream* os) {
    char codigo[16];
    // A character prints as itself and as its code point, so look-alikes and characters that do
    // not print can still be told apart.
    std::snprintf(codigo, sizeof codigo, "U+%04X", unsigned(c.unicode()));
    *os << '\'' << QString(c).toStdString() << "' (" << codigo << ')';
}

// The quotes make leading or trailing spaces and the empty string visible.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

void PrintTo(const QPoint& p, std::ostream* os) { *os << "QPoint(" << p.x() << ", " << p.y() << ')'; }

void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << " x " << s.height() << ')'; }

void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

void PrintTo(const QColor& c, std::ostream* os) {
    if (!c.isValid()) {
        *os << "QColor(invalid)";
        return;
    }
    *os << "QColor(" << hex(c);
    // Two colours of one shade compare unequal when they are held in different models.
    if (c.spec() != QColor::Rgb) *os << ", spec " << int(c.spec());
    *os << ')';
}

void PrintTo(const QImage& i, std::ostream* os) {
    if (i.isNull()) {
        *os << "QImage(null)";
        return;
    }
    char h[24];
    // 16 zero-padded hex digits plus the terminator fit the 24-byte buffer.
    std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(huella(i)));
    *os << "QImage(" << i.width() << " x " << i.height() << ", format " << int(i.format()) << ", hash " << h << ')';
}

// Only these six roles print, the ones the program's windows colour.
void PrintTo(const QPalette& p, std::ostream* os) {
    *os << "QPalette(Window " << hex(p.color(QPalette::Window)) << ", WindowText " << hex(p.color(QPalette::WindowText))
        << ", Base " << hex(p.color(QPalette::Base)) << ", Text " << hex(p.color(QPalette::Text)) << ", Button "
        << hex(p.color(QPalette::Button)) << ", ButtonText " << hex(p.color(QPalette::ButtonText)) << ')';
}

// An invalid time prints as "QTime(invalid)" instead of the empty string toString would give.
void PrintTo(const QTime& t, std::ostream* os) {
    *os << "QTime(" << (t.isValid() ? t.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() : "invalid") << ')';
}

void PrintTo(const QUrl& u, std::ostream* os) { *os << "QUrl(\"" << u.toString().toStdString() << "\")"; }

std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

// Defines PrintTo in the namespace where it is expanded, which is where lookup looks for the
// enum's printer. A value no enumerator names prints as "(logica::Jugada)7".
#define TARVELIN_IMPRESORA_ENUM(tipo) \
    void PrintTo(tipo v, std::ostream* os) { *os << prueba::deletreo(v); }

namespace colecciones {
TARVELIN_IMPRESORA_ENUM(TipoColeccion)
TARVELIN_IMPRESORA_ENUM(ClaveCabecera)
TARVELIN_IMPRESORA_ENUM(ResultadoEscritura)
TARVELIN_IMPRESORA_ENUM(ClaseGenerada)
}  // namespace colecciones

namespace plataforma {
TARVELIN_IMPRESORA_ENUM(ClaseImagen)
TARVELIN_IMPRESORA_ENUM(EstadoVentana)
}  // namespace plataforma

namespace mision {
// A nested enum: its printer lies in the namespace enclosing its class, which lookup also searches
// for it.
TARVELIN_IMPRESORA_ENUM(Codigo_leido::Resultado)
}  // namespace mision

namespace detective {
TARVELIN_IMPRESORA_ENUM(Respuesta)
TARVELIN_IMPRESORA_ENUM(Veredicto)
}  // namespace detective

namespace logica {
TARVELIN_IMPRESORA_ENUM(Jugada)
}  // namespace logica

namespace parejas {
TARVELIN_IMPRESORA_ENUM(Pulsacion)
}  // namespace parejas

namespace puzzle {
TARVELIN_IMPRESORA_ENUM(Flecha)
TARVELIN_IMPRESORA_ENUM(Victoria)
}  // namespace puzzle

namespace simulador {
TARVELIN_IMPRESORA_ENUM(Boton)
TARVELIN_IMPRESORA_ENUM(Etiqueta)
TARVELIN_IMPRESORA_ENUM(Imagen)
TARVELIN_IMPRESORA_ENUM(Imagen_boton)
TARVELIN_IMPRESORA_ENUM(Velocidad_menu)
namespace pantallas {
TARVELIN_IMPRESORA_ENUM(Fondo_pantalla)
}  // namespace pantallas
namespace sala_torpedos {
TARVELIN_IMPRESORA_ENUM(Cara_blanco)
}  // namespace sala_torpedos
}  // namespace simulador
