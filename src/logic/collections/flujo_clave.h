#pragma once
// The keyed random stream: the shared generator restarted with -1 and stirred by each character of a text key,
// one byte per draw. Combining bytes with it by exclusive or both scrambles and unscrambles them. It hides the
// head and the tail of the collection files, the head of the gift files and the stored marquee texts.
//
// The stream is drawn from a private copy of the generator, so a scripted source of draws set by a test cannot
// disturb it; when the stream is done the shared generator is left in the state the stream reached, as if the
// draws had been made on it (the die-stamp writer's fresh seeds depend on that state).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace colecciones {

namespace claves {
// Head keys of the collection files the generator writes (the personal keys).
inline const QString Cuños_personal = QStringLiteral("pelva_gornistudexa");
inline const QString Cromos_personal = QStringLiteral("bavint_querolimaspe");
// Head keys of the collection files made elsewhere (the new-collection keys).
inline const QString Cuños_nueva = QStringLiteral("trosa mildavent");
inline const QString Cromos_nueva = QStringLiteral("pavrestil bunosca");
// Tail key of the trading-card files, fixed inside Cifra_final_archivo.
inline const QString Cola_cromos = QStringLiteral("dolbet unvil");
// Keys of the gift files.
inline const QString Regalo_cuño = QStringLiteral("pol_vandrimo");
inline const QString Regalo_cromo = QStringLiteral("forlintez");
}  // namespace claves

// Bytes of the head and of the tail pass.
constexpr int BytesCabecera = 100;
constexpr int BytesCola = 99;

// The first `cuantos` bytes of the stream of a key (its characters taken by their Windows-1252 codes).
// Leaves the shared generator in the state the stream reached.
std::vector<uint8_t> flujoClave(const QString& clave, int cuantos);

// In memory: combines `cuantos` bytes of `datos` from the 0-based offset `desde` with the stream of the key.
// The range must lie inside the data (ErrorPlataforma 63 otherwise, with the data unchanged).
void cifrarDatos(QByteArray& datos, const QString& clave, int64_t desde, int cuantos);
// The first 100 bytes with the key (error 62 when the data is shorter; nothing changed then).
void Cifra_principio_datos(QByteArray& datos, const QString& clave);
// The 99 bytes before the last one with the tail key (error 63 when shorter than 100 bytes; nothing changed).
void Cifra_final_datos(QByteArray& datos);

// The same on a file, in place, one byte at its position; no other byte is touched. A file shorter than the
// range raises ErrorPlataforma (62 for the head, 63 for the tail) before any byte is written.
void Cifra_principio_archivo(const QString& ruta, const QString& clave);
void Cifra_final_archivo(const QString& ruta);

}  // namespace colecciones
