#pragma once
// How a failing test prints the values it compared. The tests' build puts this header in front of every test
// source (tests/CMakeLists.txt), so each type below is printed one way in the whole test program. A printer that
// only some sources saw would leave GoogleTest printing the same type as raw bytes ("8-byte object <BE-00 ...>") in
// the others, and the linker would keep either version. A type that a test compares and that still prints as bytes
// gets its printer here, beside its namespace's others.
//
// Only declarations: the types are named, not included, so that every test source does not compile their headers.
#include "logic/app/mision/codigo_mision.h"  // Codigo_leido::Resultado is nested, so it cannot be declared alone

#include <QtGlobal>
#include <cstdint>
#include <iosfwd>

QT_BEGIN_NAMESPACE
class QChar;
class QColor;
class QImage;
class QPalette;
class QPoint;
class QRect;
class QSize;
class QString;
class QTime;
class QUrl;
QT_END_NAMESPACE

void PrintTo(const QChar& c, std::ostream* os);
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QPoint& p, std::ostream* os);
void PrintTo(const QSize& s, std::ostream* os);
void PrintTo(const QRect& r, std::ostream* os);
void PrintTo(const QColor& c, std::ostream* os);
void PrintTo(const QImage& i, std::ostream* os);
void PrintTo(const QPalette& p, std::ostream* os);
void PrintTo(const QTime& t, std::ostream* os);
void PrintTo(const QUrl& u, std::ostream* os);
// For the texts a test adds to a failure message.
std::ostream& operator<<(std::ostream& os, const QString& s);

// The program's enums, spelled as written ("logica::Jugada::Ganada").
namespace colecciones {
enum class TipoColeccion;
enum class ClaveCabecera;
enum class ResultadoEscritura;
enum class ClaseGenerada;
void PrintTo(TipoColeccion v, std::ostream* os);
void PrintTo(ClaveCabecera v, std::ostream* os);
void PrintTo(ResultadoEscritura v, std::ostream* os);
void PrintTo(ClaseGenerada v, std::ostream* os);
}  // namespace colecciones

namespace plataforma {
enum class ClaseImagen;
enum class EstadoVentana;
void PrintTo(ClaseImagen v, std::ostream* os);
void PrintTo(EstadoVentana v, std::ostream* os);
}  // namespace plataforma

namespace mision {
void PrintTo(Codigo_leido::Resultado v, std::ostream* os);
}  // namespace mision

namespace detective {
enum class Respuesta;
enum class Veredicto;
void PrintTo(Respuesta v, std::ostream* os);
void PrintTo(Veredicto v, std::ostream* os);
}  // namespace detective

namespace logica {
enum class Jugada;
void PrintTo(Jugada v, std::ostream* os);
}  // namespace logica

namespace parejas {
enum class Pulsacion;
void PrintTo(Pulsacion v, std::ostream* os);
}  // namespace parejas

namespace puzzle {
enum class Flecha;
enum class Victoria;
void PrintTo(Flecha v, std::ostream* os);
void PrintTo(Victoria v, std::ostream* os);
}  // namespace puzzle

namespace simulador {
enum class Boton : uint8_t;
enum class Etiqueta : uint8_t;
enum class Imagen : uint8_t;
enum class Imagen_boton : uint8_t;
enum class Velocidad_menu : uint8_t;
void PrintTo(Boton v, std::ostream* os);
void PrintTo(Etiqueta v, std::ostream* os);
void PrintTo(Imagen v, std::ostream* os);
void PrintTo(Imagen_boton v, std::ostream* os);
void PrintTo(Velocidad_menu v, std::ostream* os);
namespace pantallas {
enum class Fondo_pantalla;
void PrintTo(Fondo_pantalla v, std::ostream* os);
}  // namespace pantallas
namespace sala_torpedos {
enum class Cara_blanco : uint8_t;
void PrintTo(Cara_blanco v, std::ostream* os);
}  // namespace sala_torpedos
}  // namespace simulador
