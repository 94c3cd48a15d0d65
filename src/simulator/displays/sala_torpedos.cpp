/*
 * Draws the torpedo room on the support surface: tube numbers, pictures of loaded torpedoes for
 * the bow and stern racks, the preferred-tube dots and the blinking side lamp. It reads the tube
 * arrays, the preferred tubes and the target setting from the window state, and the blink phase,
 * view bearing and course from the module. Ver_Ptorpedos returns the face each target-setting
 * button should show, and Imagen_de turns a face into its stored picture. The Lugar_lampara
 * functions give each tube lamp's position.
 */
#include "simulator/displays/sala_torpedos.h"

#include "platform/lienzo.h"

#include <cmath>

namespace simulador::sala_torpedos {

namespace img = recursos::simulador;
using plataforma::Color;
using plataforma::RGB;

namespace {

using plataforma::colores::Azul;
using plataforma::Negro;
using plataforma::colores::Rojo;
using plataforma::colores::Verde;

}  // namespace

Color Color_lampara(uint8_t estado) {
    // State 1 gives green, state 2 red, and any other state black.
    switch (estado) {
    case 1: return Verde;
    case 2: return Rojo;
    default: return Negro;
    }
}

QPoint Lugar_lampara_proa(int n) {
    static constexpr QPoint lugares[7] = {{0, 0}, {8, 16}, {32, 16}, {56, 16}, {80, 16}, {16, 40}, {72, 40}};
    // Index 0 and any tube outside 1..6 give the null point (0, 0).
    return n >= 1 && n <= 6 ? lugares[n] : QPoint();
}

QPoint Lugar_lampara_popa(int n) {
    static constexpr QPoint lugares[5] = {{0, 0}, {8, 16}, {24, 40}, {64, 40}, {80, 16}};
    return n >= 1 && n <= 4 ? lugares[n] : QPoint();
}

Caras_blanco Caras_de_ajuste(uint8_t ajuste_blanco, bool fase_parpadeo) {
    Caras_blanco c{Cara_blanco::M_dest, Cara_blanco::M_cruce, Cara_blanco::M_acor};
    // On the off phase only the button of the current setting swaps to its second face, so only
    // the chosen setting blinks; a setting of 0 or above 3 blinks none.
    if (fase_parpadeo) return c;
    switch (ajuste_blanco) {
    case 1: c.B_TDest = Cara_blanco::M_dest2; break;
    case 2: c.B_TCruce = Cara_blanco::M_cruce2; break;
    case 3: c.B_TAcora = Cara_blanco::M_acor2; break;
    default: break;
    }
    return c;
}

QPoint Lampara_lado(float demora_vista, float rumbo) {
    // The same rule as the shot: astern strictly between 90 and 270 degrees off the course.
    const float d = std::fabs(demora_vista - rumbo);
    return d > 90.0f && d < 270.0f ? QPoint(130, 60) : QPoint(290, 60);
}

Caras_blanco Ver_Ptorpedos(plataforma::Lienzo& p, const Modulo_K5193& m, const Ventana_K5193& v) {
    p.setForeColor(Negro);
    p.setFontSize(8);
    p.setBackColor(Verde_sala);

    auto numero = [&p](int n, double x, double y) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.PrintNumero(n);
    };
    auto torpedo = [&p](const QImage& imagen, double x, double y) { p.PaintPicture(imagen, x, y); };

    // Bow tubes 1..6 get numbers at x 400 on an 18-row pitch. Tubes 7..12 have no number, and
    // their loaded torpedoes sit in a second column at x 310 on the same rows.
    for (int t = 1; t <= 6; ++t) {
        numero(t, 400, (t - 1) * 18 + 11);
        if (v.Tubos_proa[t].Estado_tubo == 2)
            torpedo(img::Imagen_TipoPr(v.Tubos_proa[t].Tipo_torpedo), 360, (t - 1) * 18 + 14);
    }
    for (int t = 7; t <= 12; ++t)
        if (v.Tubos_proa[t].Estado_tubo == 2)
            torpedo(img::Imagen_TipoPr(v.Tubos_proa[t].Tipo_torpedo), 310, (t - 7) * 18 + 14);
    // Stern tubes are numbered 7..10 at x 5. Stern tubes 5..8 fill a second column at x 80 on the
    // same rows.
    for (int t = 1; t <= 4; ++t) {
        numero(t + 6, 5, (t - 1) * 18 + 29);
        if (v.Tubos_popa[t].Estado_tubo == 2)
            torpedo(img::Imagen_TipoPo(v.Tubos_popa[t].Tipo_torpedo), 30, (t - 1) * 18 + 32);
    }
    for (int t = 5; t <= 8; ++t)
        if (v.Tubos_popa[t].Estado_tubo == 2)
            torpedo(img::Imagen_TipoPo(v.Tubos_popa[t].Tipo_torpedo), 80, (t - 5) * 18 + 32);

    p.setFillColor(Rojo);
    p.setFillStyle(plataforma::rellenos::Solido);
    // Each preferred-tube dot sits 3 rows below the top of its tube's torpedo picture, on the
    // rack's 18-row pitch.
    p.Circle(355, (v.Tubo_preferente_proa - 1) * 18 + 17, 3, Negro);
    p.Circle(66, (v.Tubo_preferente_popa - 1) * 18 + 35, 3, Negro);

    // The side lamp alternates between the room's green and blue.
    const Color lampara = m.Fase_parpadeo ? Verde_sala : Azul;
    p.setFillColor(lampara);
    const QPoint lado = Lampara_lado(m.Demora_vista, m.Rumbo);
    p.Circle(lado.x(), lado.y(), 10, lampara);

    return Caras_de_ajuste(v.Ajuste_blanco, m.Fase_parpadeo);
}

const QImage& Imagen_de(Cara_blanco cara) {
    // Every enumerator has a case; the trailing return only covers a value outside the enum.
    switch (cara) {
    case Cara_blanco::M_dest: return img::M_dest();
    case Cara_blanco::M_dest2: return img::M_dest2();
    case Cara_blanco::M_cruce: return img::M_cruce();
    case Cara_blanco::M_cruce2: return img::M_cruce2();
    case Cara_blanco::M_acor: return img::M_acor();
    case Cara_blanco::M_acor2: return img::M_acor2();
    }
    return img::M_dest();
}

}  // namespace simulador::sala_torpedos
