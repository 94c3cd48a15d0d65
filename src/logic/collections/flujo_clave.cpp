#include "logic/collections/flujo_clave.h"

#include "platform/aleatorio.h"
#include "platform/archivos.h"
#include "platform/error.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <optional>

namespace colecciones {

namespace {
using plataforma::ErrorPlataforma;
namespace errores = plataforma::errores;

// The restart seed of every stream.
constexpr float SemillaReinicio = -1.0f;

// A generator stirred by the key, ready to give the stream's first byte.
plataforma::Generador removerConClave(const QString& clave) {
    plataforma::Generador g;
    g.Rnd(SemillaReinicio);
    int16_t d = 0;
    for (const char c : plataforma::aCp1252(clave)) {
        const int veces = static_cast<uint8_t>(c);
        for (int i = 0; i < veces; ++i) d = plataforma::CInt(g.Rnd());
        g.Randomize(static_cast<double>(d));
    }
    return g;
}

// Stirring replays one draw per unit of each key character's code (770 draws for the marquee's key), and the
// same key comes back many times in a row (the marquee deciphers its 41 texts twice at every start): the
// generator stirred for the last key is kept, per thread.
plataforma::Generador generadorDeClave(const QString& clave) {
    thread_local QString ultimaClave;
    thread_local std::optional<plataforma::Generador> ultimo;
    if (!ultimo || clave != ultimaClave) {
        ultimo = removerConClave(clave);
        ultimaClave = clave;
    }
    return *ultimo;
}

uint8_t byteDe(plataforma::Generador& g) { return static_cast<uint8_t>(plataforma::SorteoDoble(g, 256)); }

// The shared generator ends where the stream ended.
void dejarCompartido(const plataforma::Generador& g) { plataforma::generador().fijarEstado(g.estado()); }
}  // namespace

std::vector<uint8_t> flujoClave(const QString& clave, int cuantos) {
    plataforma::Generador g = generadorDeClave(clave);
    std::vector<uint8_t> flujo;
    flujo.reserve(static_cast<size_t>(std::max(cuantos, 0)));
    for (int k = 0; k < cuantos; ++k) flujo.push_back(byteDe(g));
    dejarCompartido(g);
    return flujo;
}

void cifrarDatos(QByteArray& datos, const QString& clave, int64_t desde, int cuantos) {
    if (desde < 0 || cuantos < 0 || desde + cuantos > datos.size())
        throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    const std::vector<uint8_t> flujo = flujoClave(clave, cuantos);
    char* p = datos.data() + desde;
    for (int k = 0; k < cuantos; ++k) p[k] = static_cast<char>(static_cast<uint8_t>(p[k]) ^ flujo[k]);
}

void Cifra_principio_datos(QByteArray& datos, const QString& clave) {
    if (datos.size() < BytesCabecera) throw ErrorPlataforma(errores::EntradaPasadoFinal);
    cifrarDatos(datos, clave, 0, BytesCabecera);
}

void Cifra_final_datos(QByteArray& datos) {
    const int64_t L = datos.size();
    if (L < BytesCola + 1) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto);
    cifrarDatos(datos, claves::Cola_cromos, L - 1 - BytesCola, BytesCola);
}

namespace {
// Combines positions desde..desde+cuantos-1 (1-based) of the file in place, byte by byte.
void cifrarEnArchivo(plataforma::ArchivoBinario& f, const QString& clave, int64_t desde, int cuantos) {
    // One read of the range first: a file too short fails here, before any byte is written.
    QByteArray bytes = f.leer(desde, cuantos);
    cifrarDatos(bytes, clave, 0, cuantos);
    f.escribir(desde, bytes);
}
}  // namespace

void Cifra_principio_archivo(const QString& ruta, const QString& clave) {
    plataforma::ArchivoBinario f(ruta);
    cifrarEnArchivo(f, clave, 1, BytesCabecera);
}

void Cifra_final_archivo(const QString& ruta) {
    plataforma::ArchivoBinario f(ruta);
    const int64_t L = f.longitud();
    if (L - BytesCola < 1) throw ErrorPlataforma(errores::NumeroRegistroIncorrecto, ruta);
    cifrarEnArchivo(f, claves::Cola_cromos, L - BytesCola, BytesCola);
}

}  // namespace colecciones
