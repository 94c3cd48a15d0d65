#pragma once
// A window's design as data. A design lays its controls out in pixels with a caption, a tooltip and a font each;
// a window writes one row per control, in the order and with the numbers of its design, and makes the control
// with it:
//
//     crearConDiseño(C_validar, cliente(), px(304, 216, 81, 33, QStringLiteral("VALIDAR"), {}, fuentes::Negrita));
#include "platform/widgets/caja_imagen.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/cuadro_imagen.h"
#include "platform/widgets/ventana.h"

#include <QString>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace plataforma {

// Twips to pixels (15 twips a pixel, as on a 96 dpi screen), rounded to the nearest pixel: for the rules that
// still compute in twips at run time.
constexpr int pixelesDeTwips(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }

// A font as a design names it: face, size in points, weight and slant.
struct Fuente {
    QString familia;
    double puntos = 8.25;
    bool negrita = false;
    bool cursiva = false;
};

// The fonts the designs use over and over.
namespace fuentes {
inline const Fuente Normal{QStringLiteral("MS Sans Serif"), 8.25, false};
inline const Fuente Negrita{QStringLiteral("MS Sans Serif"), 8.25, true};
inline const Fuente GrandeNegrita{QStringLiteral("MS Sans Serif"), 9.75, true};
inline const Fuente Arial{QStringLiteral("Arial"), 8.25, false};
inline const Fuente ArialNegrita{QStringLiteral("Arial"), 8.25, true};
inline const Fuente CourierGrandeNegrita{QStringLiteral("Courier"), 9.75, true};
}  // namespace fuentes

// Makes the font the control's design font (see plataforma::fijarFuente).
void fijarFuente(QWidget* control, const Fuente& fuente);

// One control of a design: its rectangle in pixels, in its container's coordinates; its caption (buttons,
// labels, option buttons, check boxes, frames, text boxes; ignored by the rest), its tooltip and its font
// (none: the container's). Written with px().
struct Diseño {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
    QString titulo;
    QString ayuda;
    std::optional<Fuente> fuente;
};

// A design row: the control's rectangle in pixels, then its caption, tooltip and font.
Diseño px(int x, int y, int ancho, int alto, const QString& titulo = {}, const QString& ayuda = {},
          std::optional<Fuente> fuente = std::nullopt);

// Places and dresses the control as the design says. A text box gets its text before the caller sets any Change
// handler: a design's text runs no handler.
void aplicarDiseño(QWidget* control, const Diseño& d);

namespace detalle {
template <class T, class Crear>
T* crearSinColocar(Crear crear, QWidget* padre, const Diseño& d) {
    if constexpr (std::is_same_v<T, CuadroImagen>)
        return crear(d.ancho, d.alto, padre, Blanco);
    else if constexpr (std::is_same_v<T, BarraDesplazamiento>)
        return crear(padre, d.ancho >= d.alto ? Qt::Horizontal : Qt::Vertical, 0, 0, 0, 0);
    else if constexpr (std::is_same_v<T, CajaImagen>)
        return crear(padre);
    else
        return crear(padre, 0, 0, 0, 0);
}
}  // namespace detalle

// Makes the control in its container and applies its design row: `X.crear(padre, 0, 0, 0, 0)` followed by
// aplicarDiseño, for any kind of control. A picture box gets a white surface of the row's size; a scroll bar
// lies along the longer side of its rectangle.
template <class T>
T* crearConDiseño(Control<T>& control, QWidget* padre, const Diseño& d) {
    T* c = detalle::crearSinColocar<T>([&](auto&&... a) { return control.crear(std::forward<decltype(a)>(a)...); },
                                       padre, d);
    aplicarDiseño(c, d);
    return c;
}

// The same for element `indice` of a control array.
template <class T>
T* crearConDiseño(Controles<T>& controles, int indice, QWidget* padre, const Diseño& d) {
    T* c = detalle::crearSinColocar<T>(
        [&](auto&&... a) { return controles.crear(indice, std::forward<decltype(a)>(a)...); }, padre, d);
    aplicarDiseño(c, d);
    return c;
}

// A picture button: its row (the tooltip is also its accessible name), then its picture at the picture's size.
BotonComando* crearConDiseño(Control<BotonComando>& boton, QWidget* padre, const Diseño& d, const QImage& imagen);

// A picture box's surface: its colour, and whether the box has the sunken border. The row's rectangle holds the
// border too, so a bordered box draws on a surface 2 * CuadroImagen::AnchoBorde pixels narrower and shorter. A
// box may instead show a surface its window keeps and shares with it (`compartida`, which then gives the size and
// the colour): the widgets of an unloaded window are deleted once no handler runs, which may be after the window
// object is gone.
struct Superficie {
    Color fondo = Blanco;
    bool borde = false;
    std::shared_ptr<Lienzo> compartida = nullptr;
};

// A picture box on that surface, placed and dressed by its row (without it, a white surface of the row's size).
CuadroImagen* crearConDiseño(Control<CuadroImagen>& cuadro, QWidget* padre, const Diseño& d, const Superficie& s);

// A menu item of the design, in the design's order: on the window's menu bar or under another item, with its
// caption ("-" makes a separator) and its Click handler when it has one. A check mark goes on the item returned:
//
//     crearMenu(Menu_36, Menu_dificultad.get(), QStringLiteral("36 piezas"), [this] { Menu_36_Click(); })
//         ->fijarChecked(true);
ElementoMenu* crearMenu(Control<ElementoMenu>& elemento, Ventana* ventana, const QString& caption,
                        Manejador click = {});
ElementoMenu* crearMenu(Control<ElementoMenu>& elemento, ElementoMenu* padre, const QString& caption,
                        Manejador click = {});

}  // namespace plataforma
