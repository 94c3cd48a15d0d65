// Every fuzz target's property, replayed with the ordinary compiler on every CI run: first over the committed
// seed corpus (fuzz/corpus/<target>/), then over a few thousand inputs derived from it by a mutator with a fixed
// seed, so that a run is the same each time and a failure can be replayed. libFuzzer's long runs (scripts/fuzz)
// go much further; this keeps the properties checked between them.
#include "../../fuzz/propiedad_coleccion.h"
#include "../../fuzz/propiedad_imagen.h"
#include "../../fuzz/propiedad_mision.h"
#include "../../fuzz/propiedad_regalo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Propiedad = void (*)(const uint8_t*, size_t);

struct Objetivo {
    const char* nombre;
    Propiedad propiedad;
    int derivadas;  // how many inputs the mutator derives from the corpus
};

void PrintTo(const Objetivo& o, std::ostream* os) { *os << o.nombre; }

// The committed corpus is in the source tree (fuzz/corpus); TARVELIN_CORPUS names another folder holding one folder a
// target.
QString carpetaCorpus() {
    const QString otra = qEnvironmentVariable("TARVELIN_CORPUS");
    if (!otra.isEmpty()) return otra;
    return QStringLiteral(TARVELIN_CORPUS_DIR);
}

struct Entrada {
    QString nombre;
    QByteArray datos;
};

std::vector<Entrada> leerCorpus(const QString& objetivo) {
    std::vector<Entrada> r;
    const QDir dir(carpetaCorpus() + u'/' + objetivo);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
        QFile archivo(f.filePath());
        if (archivo.open(QIODevice::ReadOnly)) r.push_back({f.fileName(), archivo.readAll()});
    }
    return r;
}

// Runs the property; the broken property's message, or "" when it held. The picture readers' warnings about
// broken data are silenced meanwhile: thousands of them would drown the report.
std::string ejecutar(Propiedad propiedad, const QByteArray& datos) {
    struct Silencio {
        QtMessageHandler antes = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ~Silencio() { qInstallMessageHandler(antes); }
    } silencio;
    try {
        propiedad(reinterpret_cast<const uint8_t*>(datos.constData()), static_cast<size_t>(datos.size()));
    } catch (const fuzz::InvarianteRota& e) {
        return e.what();
    }
    return {};
}

// The input in a form that can be pasted back into a file: hex, cut when long.
std::string mostrar(const QByteArray& datos) {
    const QByteArray parte = datos.left(256);
    std::string s = parte.toHex().toStdString();
    if (datos.size() > parte.size()) s += "... (" + std::to_string(datos.size()) + " bytes)";
    bool texto = std::all_of(parte.begin(), parte.end(), [](char c) { return c >= 32 && c < 127; });
    if (texto) s += " \"" + parte.toStdString() + "\"";
    return s;
}

// The mutations libFuzzer starts from, in a small form: bits, bytes, interesting values, inserted, erased,
// repeated and crossed-over pieces, a cut.
class Mutador {
public:
    explicit Mutador(uint32_t semilla) : azar_(semilla) {}

    QByteArray derivar(const std::vector<Entrada>& corpus) {
        QByteArray d = corpus[numero(corpus.size())].datos;
        const int veces = 1 + static_cast<int>(numero(4));
        for (int i = 0; i < veces; ++i) mutar(d, corpus);
        return d;
    }

private:
    size_t numero(size_t hasta) { return hasta == 0 ? 0 : std::uniform_int_distribution<size_t>(0, hasta - 1)(azar_); }
    char byte() { return static_cast<char>(numero(256)); }

    // Near the start more often: the heads, the fields and the mode byte are there.
    qsizetype posicion(const QByteArray& d) {
        if (d.isEmpty()) return 0;
        const size_t limite = numero(2) ? std::min<size_t>(d.size(), 160) : static_cast<size_t>(d.size());
        return static_cast<qsizetype>(numero(limite));
    }

    void mutar(QByteArray& d, const std::vector<Entrada>& corpus) {
        static const char interesantes[] = {
            0,   1,   2,   3,   0x7F, char(0x80), char(0xFE), char(0xFF), char(0xD8), char(0xD9), char(0xDA), '@',
            'A', 'J', 'K', 'Z', ' ',  ',',        '0',        '9',        '-',        'B',        'M'};
        switch (numero(9)) {
        case 0:
            if (!d.isEmpty()) d[posicion(d)] = static_cast<char>(d[posicion(d)] ^ (1 << numero(8)));
            break;
        case 1:
            if (!d.isEmpty()) d[posicion(d)] = byte();
            break;
        case 2:
            if (!d.isEmpty()) d[posicion(d)] = interesantes[numero(sizeof interesantes)];
            break;
        case 3: {
            QByteArray nuevos;
            for (size_t i = 0, n = 1 + numero(8); i < n; ++i) nuevos.append(byte());
            d.insert(posicion(d), nuevos);
            break;
        }
        case 4:
            if (!d.isEmpty()) d.remove(posicion(d), static_cast<qsizetype>(1 + numero(16)));
            break;
        case 5:
            if (!d.isEmpty()) {
                const qsizetype desde = posicion(d);
                d.insert(posicion(d), d.mid(desde, static_cast<qsizetype>(1 + numero(32))));
            }
            break;
        case 6:
            if (!d.isEmpty()) d.truncate(static_cast<qsizetype>(numero(d.size())));
            break;
        case 7: {
            const QByteArray& otra = corpus[numero(corpus.size())].datos;
            if (!otra.isEmpty()) {
                const qsizetype desde = static_cast<qsizetype>(numero(otra.size()));
                const QByteArray trozo = otra.mid(desde, static_cast<qsizetype>(1 + numero(64)));
                const qsizetype en = posicion(d);
                d.replace(en, std::min<qsizetype>(trozo.size(), d.size() - en), trozo);
            }
            break;
        }
        default:
            // The first byte picks the kind and the key in two targets.
            if (!d.isEmpty()) d[0] = static_cast<char>(numero(8));
            break;
        }
    }

    std::mt19937 azar_;
};

class Reproduccion : public ::testing::TestWithParam<Objetivo> {};

TEST_P(Reproduccion, CadaSemillaDelCorpusGuardadoCumpleLaPropiedad) {
    const Objetivo o = GetParam();
    const std::vector<Entrada> corpus = leerCorpus(QString::fromLatin1(o.nombre));
    ASSERT_FALSE(corpus.empty()) << "no seeds in " << carpetaCorpus().toStdString() << "/" << o.nombre;
    for (const Entrada& e : corpus) {
        const std::string fallo = ejecutar(o.propiedad, e.datos);
        EXPECT_EQ(fallo, "") << o.nombre << "/" << e.nombre.toStdString() << ": " << mostrar(e.datos);
    }
}

TEST_P(Reproduccion, LasEntradasDerivadasDelCorpusConSemillaFijaCumplenLaPropiedad) {
    const Objetivo o = GetParam();
    const std::vector<Entrada> corpus = leerCorpus(QString::fromLatin1(o.nombre));
    ASSERT_FALSE(corpus.empty());
    Mutador mutador(20261214);
    int fallos = 0;
    for (int i = 0; i < o.derivadas && fallos < 5; ++i) {
        const QByteArray d = mutador.derivar(corpus);
        const std::string fallo = ejecutar(o.propiedad, d);
        if (fallo.empty()) continue;
        ++fallos;
        ADD_FAILURE() << o.nombre << ", derived input " << i << ": " << fallo << "\n" << mostrar(d);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reproduccion,
                         ::testing::Values(Objetivo{"fuzz_coleccion", fuzz::coleccion::propiedad, 6000},
                                           Objetivo{"fuzz_regalo", fuzz::regalo::propiedad, 10000},
                                           Objetivo{"fuzz_mision", fuzz::mision::propiedad, 20000},
                                           Objetivo{"fuzz_imagen", fuzz::imagen::propiedad, 10000}),
                         [](const ::testing::TestParamInfo<Objetivo>& i) { return std::string(i.param.nombre); });

}  // namespace
