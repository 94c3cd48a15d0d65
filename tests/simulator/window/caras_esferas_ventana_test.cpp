// The simulator's tick hands a button its face, a dial its needles and the ammeter its two needles only when
// they change; the faces and the dial pictures are made once for the run, and what the window shows is what a
// drawing made afresh from the game state gives.
#include "platform/lienzo.h"
#include "resources/simulador_botones.h"
#include "resources/simulador_imagenes.h"
#include "simulator/displays/hechos_ventana.h"
#include "simulator/displays/instrumentos.h"
#include "simulator/displays/sala_torpedos.h"
#include "simulator/window/simulador_fixture.h"

#include <QImage>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using plataforma::Color;
using plataforma::RGB;
namespace img = recursos::simulador;
namespace ins = simulador::instrumentos;
namespace st = simulador::sala_torpedos;

namespace {

const Color Cielo = RGB(0, 99, 157);
const Color Mar = RGB(0, 0, 100);
// A colour no dial has, put where every dial covers its surface: it goes only when the dial is drawn again.
const Color Marca = RGB(255, 0, 255);

QImage cara(const plataforma::BotonComando* b) { return b->icon().pixmap(b->iconSize()).toImage(); }

// The instrument surfaces, by the name a failure prints.
struct Superficie {
    const char* nombre;
    plataforma::CuadroImagen* (*de)(F_K5193&);
};
const Superficie Superficies[] = {
    {"P_brujula", [](F_K5193& k) { return k.P_brujula.get(); }},
    {"P_manometro", [](F_K5193& k) { return k.P_manometro.get(); }},
    {"P_oxigeno", [](F_K5193& k) { return k.P_oxigeno.get(); }},
    {"P_baterias", [](F_K5193& k) { return k.P_baterias.get(); }},
    {"P_fuel", [](F_K5193& k) { return k.P_fuel.get(); }},
    {"P_amperimetro", [](F_K5193& k) { return k.P_amperimetro.get(); }},
};

void marcar(F_K5193& k) {
    for (const Superficie& s : Superficies) s.de(k)->lienzo().PSet(1, 1, Marca);
}

plataforma::Lienzo& lienzo(F_K5193& k, const char* nombre) {
    for (const Superficie& s : Superficies)
        if (QByteArray(s.nombre) == nombre) return s.de(k)->lienzo();
    throw std::invalid_argument(nombre);
}

bool marcada(F_K5193& k, const char* nombre) { return lienzo(k, nombre).Point(1, 1) == Marca; }

// "" for equal pictures, else where they first differ.
std::string diferencia(const QImage& visto, const QImage& esperado) {
    if (visto.size() != esperado.size()) return "another size";
    for (int y = 0; y < visto.height(); ++y)
        for (int x = 0; x < visto.width(); ++x)
            if (visto.pixel(x, y) != esperado.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 for %4")
                    .arg(x)
                    .arg(y)
                    .arg(visto.pixel(x, y), 8, 16)
                    .arg(esperado.pixel(x, y), 8, 16)
                    .toStdString();
    return {};
}

// Each instrument as drawn from scratch on a new surface of its size, from what the engine last showed.
QImage dibujo_nuevo(F_K5193& k, const char* nombre) {
    const simulador::Modulo_K5193& m = k.Modulo();
    const simulador::Ventana_K5193& v = k.Estado();
    auto roto = [&](int instrumento) { return v.Averias_instrumentos[instrumento].Averiado; };
    const QString n = QString::fromLatin1(nombre);
    if (n == QLatin1String("P_brujula")) {
        plataforma::Lienzo l(65, 65);
        ins::Pinta_brujula(l, roto(3), ins::Aguja_rumbo(m.Rumbo_dibujado), ins::Aguja_vista(m.Demora_vista_dibujada));
        return l.imagen();
    }
    if (n == QLatin1String("P_manometro")) {
        plataforma::Lienzo l(65, 65);
        ins::Pinta_manometro(l, roto(1), ins::Aguja_manometro(m.Profundidad));
        return l.imagen();
    }
    if (n == QLatin1String("P_amperimetro")) {
        plataforma::Lienzo l(81, 65);
        ins::Pinta_amperimetro(l, roto(5), ins::Aguja_amperimetro(v.Carga_total),
                               ins::Aguja_amperimetro(m.Carga_disponible));
        return l.imagen();
    }
    const int instrumento = n == QLatin1String("P_oxigeno") ? 4 : n == QLatin1String("P_baterias") ? 5 : 6;
    const float valor = instrumento == 4   ? m.Oxigeno_dibujado
                        : instrumento == 5 ? m.Carga_dibujada
                                           : m.Combustible_dibujado;
    plataforma::Lienzo l(53, 53);
    ins::Pinta_indicador(l, instrumento, roto(instrumento), ins::Aguja_indicador(valor));
    return l.imagen();
}

// The faces the step's blinking buttons should show now.
void caras_como_el_estado(F_K5193& k) {
    const simulador::Modulo_K5193& m = k.Modulo();
    const bool fase = m.Fase_parpadeo;
    EXPECT_EQ(cara(k.B_disparo.get()), m.Disparo_enclavado || fase ? img::M_disparo() : img::M_disparo2());
    EXPECT_EQ(cara(k.B_retardar.get()), m.Compresion_tiempo == 1 || fase ? img::M_retardo() : img::M_retardo2());
    const st::Caras_blanco blanco = st::Caras_de_ajuste(k.Estado().Ajuste_blanco, fase);
    EXPECT_EQ(cara(k.B_TDest.get()), st::Imagen_de(blanco.B_TDest));
    EXPECT_EQ(cara(k.B_TCruce.get()), st::Imagen_de(blanco.B_TCruce));
    EXPECT_EQ(cara(k.B_TAcora.get()), st::Imagen_de(blanco.B_TAcora));
}

simulador::Hechos_ventana desde(const simulador::Hechos_ventana& antes) {
    const simulador::Hechos_ventana& h = simulador::Hechos();
    return {h.pixmap - antes.pixmap, h.icono - antes.icono, h.pintor_dial - antes.pintor_dial,
            h.caras_dadas - antes.caras_dadas};
}

}  // namespace

class CarasYEsferas : public PantallasSimulador {
protected:
    // A game on the battery screen, shown, after the ticks that give every button and dial its face.
    F_K5193& enBaterias() {
        F_K5193& k = enJuego(0, Cielo, Mar);
        k.mostrar();
        k.C_botones[3]->click();
        tick(k);
        tick(k);
        return k;
    }
};

TEST_F(CarasYEsferas, UnTicSinCambiosNoDaCarasNiEsferasNiAmperimetro) {
    F_K5193& k = enBaterias();
    ASSERT_EQ(k.Modulo().Pantalla_actual, simulador::Pantalla_baterias);
    const qint64 disparo = k.B_disparo->icon().cacheKey(), retardar = k.B_retardar->icon().cacheKey();
    const QPalette bateria = k.B_bateria[1]->palette();
    marcar(k);
    const simulador::Hechos_ventana antes = simulador::Hechos();

    tick(k);
    tick(k);

    const simulador::Hechos_ventana hechos = desde(antes);
    EXPECT_EQ(hechos.pixmap, 0);
    EXPECT_EQ(hechos.icono, 0);
    EXPECT_EQ(hechos.pintor_dial, 0);
    EXPECT_EQ(hechos.caras_dadas, 0);
    for (const Superficie& s : Superficies) EXPECT_TRUE(marcada(k, s.nombre)) << s.nombre << " drawn again";
    EXPECT_EQ(k.B_disparo->icon().cacheKey(), disparo);
    EXPECT_EQ(k.B_retardar->icon().cacheKey(), retardar);
    EXPECT_EQ(k.B_bateria[1]->palette(), bateria);
}

TEST_F(CarasYEsferas, UnaAgujaQueSeMueveRedibujaSoloSuEsferaComoNueva) {
    struct Caso {
        const char* nombre;
        std::function<void(F_K5193&)> cambio;
        std::vector<const char*> redibujadas;
    };
    const Caso casos[] = {
        {"fuel", [](F_K5193& k) { Interno(k).m.Combustible -= 300; }, {"P_fuel"}},
        {"course", [](F_K5193& k) { Interno(k).m.Rumbo += 37; }, {"P_brujula"}},
        {"view bearing", [](F_K5193& k) { Interno(k).m.Demora_vista += 50; }, {"P_brujula"}},
        // The energy is capped by what the batteries hold.
        {"a battery run down",
         [](F_K5193& k) { Interno(k).v.Baterias[2].Carga = 40; },
         {"P_amperimetro", "P_baterias"}},
        {"energy", [](F_K5193& k) { Interno(k).m.Carga_disponible = 400; }, {"P_baterias", "P_amperimetro"}},
    };
    F_K5193& k = enBaterias();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        marcar(k);
        const simulador::Hechos_ventana antes = simulador::Hechos();
        c.cambio(k);
        tick(k);
        EXPECT_EQ(desde(antes).pintor_dial, 0) << "the dials were made before";
        for (const Superficie& s : Superficies) {
            const bool redibujada = std::find_if(c.redibujadas.begin(), c.redibujadas.end(), [&](const char* r) {
                                        return QByteArray(r) == s.nombre;
                                    }) != c.redibujadas.end();
            EXPECT_EQ(!marcada(k, s.nombre), redibujada) << s.nombre;
        }
        // The step caps the energy by the batteries after it has shown the ammeter: the next tick shows the cap.
        tick(k);
        for (const char* r : c.redibujadas) EXPECT_EQ(diferencia(lienzo(k, r).imagen(), dibujo_nuevo(k, r)), "") << r;
    }
}

TEST_F(CarasYEsferas, ElParpadeoCambiaLaCaraConSuIconoHechoUnaVez) {
    F_K5193& k = enBaterias();
    Interno(k).m.Compresion_tiempo = 2;  // the time button blinks too
    tick(k);
    const simulador::Hechos_ventana antes = simulador::Hechos();
    k.Intermitencia->disparar();
    tick(k);
    caras_como_el_estado(k);
    EXPECT_EQ(desde(antes).caras_dadas, 2) << "the fire and time buttons";
    EXPECT_LE(desde(antes).icono, 2);

    // Back and forth again: both faces of each button are made by now.
    const simulador::Hechos_ventana luego = simulador::Hechos();
    for (int i = 0; i < 4; ++i) {
        k.Intermitencia->disparar();
        tick(k);
        caras_como_el_estado(k);
    }
    EXPECT_EQ(desde(luego).caras_dadas, 8);
    EXPECT_EQ(desde(luego).pixmap, 0);
    EXPECT_EQ(desde(luego).icono, 0);
}

TEST_F(CarasYEsferas, LosBotonesDeBlancoDeLaSalaDeTorpedosSoloCambianConElParpadeo) {
    F_K5193& k = enBaterias();
    k.C_botones[11]->click();
    tick(k);
    const qint64 destructor = k.B_TDest->icon().cacheKey(), crucero = k.B_TCruce->icon().cacheKey();
    const simulador::Hechos_ventana antes = simulador::Hechos();
    tick(k);
    EXPECT_EQ(desde(antes).caras_dadas, 0);
    EXPECT_EQ(k.B_TDest->icon().cacheKey(), destructor);
    for (int i = 0; i < 3; ++i) {
        k.Intermitencia->disparar();
        tick(k);
        caras_como_el_estado(k);
    }
    EXPECT_EQ(k.B_TCruce->icon().cacheKey(), crucero) << "only the setting's button blinks";
}

// A run through the battery and torpedo screens with needles moving, the blink, and the energy gauge broken and
// mended: at every stop each instrument is what a drawing made afresh from the game state gives, and every face
// is the one the state asks for.
TEST_F(CarasYEsferas, LoQueSeVeEsLoQueDaUnDibujoNuevo) {
    F_K5193& k = enBaterias();
    simulador::Modulo_K5193& m = Interno(k).m;
    simulador::Ventana_K5193& v = Interno(k).v;
    auto comprobar = [&](const char* parada) {
        SCOPED_TRACE(parada);
        for (const Superficie& s : Superficies)
            EXPECT_EQ(diferencia(s.de(k)->lienzo().imagen(), dibujo_nuevo(k, s.nombre)), "") << s.nombre;
        caras_como_el_estado(k);
    };
    m.Combustible -= 300;
    m.Rumbo += 37;
    v.Baterias[2].Carga = 40;
    tick(k);
    tick(k);  // the energy capped by the batteries reaches the ammeter
    comprobar("needles moved");
    k.Intermitencia->disparar();
    tick(k);
    comprobar("blink");
    v.Averias_instrumentos[5] = {true, 100.0f};
    k.Pon_esfera(5, true);
    v.Baterias[4].Carga = 30;  // the broken ammeter stays as it was...
    const QImage roto = k.P_amperimetro->lienzo().imagen();
    tick(k);
    EXPECT_EQ(k.P_amperimetro->lienzo().imagen(), roto);
    v.Averias_instrumentos[5] = {};
    k.Pon_esfera(5, false);
    tick(k);
    tick(k);
    comprobar("mended");  // ...and follows the batteries once mended
    m.Compresion_tiempo = 2;
    k.C_botones[11]->click();
    for (int i = 0; i < 3; ++i) {
        k.Intermitencia->disparar();
        tick(k);
        comprobar("torpedo room");
    }
}

// Reopened, the window has new controls: the faces and the ammeter are given to them again.
TEST_F(CarasYEsferas, LaVentanaReabiertaRecibeSusCarasYSuAmperimetro) {
    F_K5193& k = enBaterias();
    k.Intermitencia->disparar();
    tick(k);
    k.descargar();
    QCoreApplication::processEvents();
    F_K5193& otra = enJuego(0, Cielo, Mar);
    otra.C_botones[3]->click();
    tick(otra);
    caras_como_el_estado(otra);
    EXPECT_EQ(cara(otra.B_sonar.get()), img::M_sonar());
    EXPECT_EQ(diferencia(otra.P_amperimetro->lienzo().imagen(), dibujo_nuevo(otra, "P_amperimetro")), "");
    EXPECT_EQ(otra.B_bateria[1]->palette().color(QPalette::Button), QColor(0, 255, 0));
}
