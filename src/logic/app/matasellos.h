#pragma once
// The postmark designer's drawing: the die template, the postmark built from it, the stamp picture and the
// composite of both, with the designer's own state. Everything here draws on canvases kept in memory, so the
// whole pipeline runs (and is tested) without a window; Form1 shows the canvases and forwards its procedures
// to this object.
//
// Three layers, always in this order:
//   1. Picture2 (the postmark): a copy of the die template in Picture3, every non-white pixel inked, then the
//      ring zone, a ring style and the two arc texts when arc personalisation is on, then the centre texts.
//   2. Picture1 (the composite): cleared to its background, the stamp with its border and perforation, the
//      postmark ANDed over it (white is transparent), and the brightness pass.
//   3. Frames and the printed mission code, which the designer's handlers add after a redraw (never
//      Carga_cuño itself).
#include "logic/app/estado_programa.h"
#include "platform/color.h"
#include "platform/lienzo.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// The controls of the main window that the drawing reads at every redraw (and the two span boxes it may
// rewrite). Form1 answers from its widgets; tests and a window without those controls use the in-memory one.
class ControlesMatasellos {
public:
    virtual ~ControlesMatasellos() = default;
    virtual QString Text1() const = 0;   // first centre line
    virtual QString Text2() const = 0;   // second centre line
    virtual QString Text_A() const = 0;  // span of the upper arc text, as typed
    virtual void setText_A(const QString& texto) = 0;
    virtual QString Text_A_2() const = 0;  // span of the lower arc text, as typed
    virtual void setText_A_2(const QString& texto) = 0;
    virtual bool Option_Debil() const = 0;          // tone "DEBIL" selected (otherwise "FUERTE")
    virtual bool CBrillo() const = 0;               // "BRILLO" ticked (or grey: anything but unticked)
    virtual void Frame5_Visible(bool visible) = 0;  // outer-frame options
    virtual void Frame6_Visible(bool visible) = 0;  // inner-frame options
};

// The controls as plain values, holding what the main window shows right after it has loaded.
class ControlesEnMemoria : public ControlesMatasellos {
public:
    QString texto1 = QStringLiteral("NOMBRE o CORREO");
    QString texto2 = QStringLiteral("CIUDAD o FECHA");
    QString textoA = QStringLiteral("170");
    QString textoA2 = QStringLiteral("170");
    bool debil = false;
    bool brillo = true;
    bool frame5 = false;
    bool frame6 = false;

    QString Text1() const override { return texto1; }
    QString Text2() const override { return texto2; }
    QString Text_A() const override { return textoA; }
    void setText_A(const QString& t) override { textoA = t; }
    QString Text_A_2() const override { return textoA2; }
    void setText_A_2(const QString& t) override { textoA2 = t; }
    bool Option_Debil() const override { return debil; }
    bool CBrillo() const override { return brillo; }
    void Frame5_Visible(bool v) override { frame5 = v; }
    void Frame6_Visible(bool v) override { frame6 = v; }
};

// The image box that holds the stamp picture. Held without stretching it takes its picture's own size; a fit
// stretches it and sets its size in floating point, read back as whole pixels at the next redraw.
class ImagenCarga {
public:
    const QImage& Picture() const { return imagen_; }
    // With stretching off the box takes the picture's size; with it on it keeps its own.
    void setPicture(const QImage& imagen);
    bool Stretch() const { return estirar_; }
    // Turning stretching off brings the box back to its picture's size.
    void setStretch(bool estirar);
    double Width() const { return ancho_; }
    double Height() const { return alto_; }
    void setWidth(double ancho);
    void setHeight(double alto);
    // Called after every change (the widget that shows the box repaints).
    void alCambiar(std::function<void()> f) { alCambiar_ = std::move(f); }

private:
    // An unstretched box takes its picture's size; then the change is announced.
    void tomarTamañoSinEstirar();
    void cambiado() {
        if (alCambiar_) alCambiar_();
    }
    QImage imagen_;
    bool estirar_ = false;
    double ancho_ = 0, alto_ = 0;
    std::function<void()> alCambiar_;
};

// Bounding box of the composite's content, in pixels of Picture1; right and bottom are the last column and
// row that belong to it.
struct CajaTotal {
    int16_t izquierda = 0, arriba = 0, ancho = 0, alto = 0, derecha = 0, abajo = 0;
};

// The box of the printed mission code on Picture1 (written by the code printing, read by Caja_total).
struct CajaCodigo {
    int16_t x = 0, y = 0, ancho = 0, alto = 0;
};

// One glyph of an arc text as the layout places it.
struct GlifoArco {
    QString caracter;
    float centro = 0;        // angle of the glyph's centre, degrees clockwise from 12 o'clock
    float angulo = 0;        // anchor angle (the cell's top left corner)
    int16_t escapement = 0;  // tenths of a degree, counterclockwise
    double x = 0, y = 0;     // anchor point on Picture2
};

// The layout of one arc text: face, radius and glyphs (empty when the text is empty).
struct ArcoTexto {
    QString cara;
    int radio = 0;
    std::vector<GlifoArco> glifos;
};

class Matasellos {
    // The canvases live apart, so that a widget showing one may keep it alive past this object (compartir()).
    std::shared_ptr<plataforma::Lienzo> lienzo1_ = std::make_shared<plataforma::Lienzo>(290, 290);
    std::shared_ptr<plataforma::Lienzo> lienzo2_ = std::make_shared<plataforma::Lienzo>(121, 121);
    std::shared_ptr<plataforma::Lienzo> lienzo3_ = std::make_shared<plataforma::Lienzo>(121, 121);
    std::shared_ptr<plataforma::Lienzo> lienzo4_ = std::make_shared<plataforma::Lienzo>(290, 290);

public:
    // Start values of the main window's load, the built-in die in Picture3 and the built-in stamp (held
    // unstretched) in Image_carga. Nothing is drawn until the first Carga_cuño. The designer's program-wide
    // values (ink, arc switch, the mission code printed) are read from `estado` at every redraw.
    explicit Matasellos(EstadoDiseño& estado);
    Matasellos(const Matasellos&) = delete;
    Matasellos& operator=(const Matasellos&) = delete;

    // ---- canvases
    plataforma::Lienzo& Picture1 = *lienzo1_;  // the composite, what is saved
    plataforma::Lienzo& Picture2 = *lienzo2_;  // the postmark, centre (60, 60)
    plataforma::Lienzo& Picture3 = *lienzo3_;  // the die template
    plataforma::Lienzo& Picture4 = *lienzo4_;  // crop buffer of the save
    ImagenCarga Image_carga;                   // the stamp picture
    // Shared ownership of one of the four canvases (null for any other), for a widget that shows it and may be
    // deleted after this object.
    std::shared_ptr<plataforma::Lienzo> compartir(const plataforma::Lienzo& lienzo) const;

    // ---- designer state
    int16_t X_sello = 0, Y_sello = 0, Ancho_sello = 0, Alto_sello = 0;
    float Relacion_aspecto = 0;
    bool Borde_color = false;
    plataforma::Color Color_borde = plataforma::Negro;
    int16_t Ancho_borde = 3;
    bool Borde_perforado = false;
    bool Marco_interior = false, Marco_exterior = false;
    int16_t Ancho_marco_interior = 4, Ancho_marco_exterior = 3;
    plataforma::Color Color_marco_interior = plataforma::Negro, Color_marco_exterior = plataforma::Negro;
    CajaTotal Caja_total;
    CajaCodigo Caja_codigo;
    bool Cuño_fijo = true;
    int16_t X_cuño = 30, Y_cuño = 30;
    bool Cuño_movido = false;
    bool Redibujar = false;
    uint8_t Estilo_cuño = 0;
    bool Aro_grueso = false;
    int16_t Altura_textos = 76;
    int16_t Angulo_superior = 170, Angulo_inferior = 170;
    QString Texto_superior = QStringLiteral("Texto arco superior");
    QString Texto_inferior = QStringLiteral("Texto arco inferior");
    int16_t Giro_superior = 0, Giro_inferior = 0;

    // The controls read at each redraw; the in-memory set until a window binds its own (not owned).
    void usarControles(ControlesMatasellos* controles);
    ControlesMatasellos& controles() { return *controles_; }
    ControlesEnMemoria& controlesEnMemoria() { return propios_; }

    // The program-wide designer values this drawing reads.
    EstadoDiseño& estado() const { return estado_; }

    // The designer fields set by the main window's load (the program-wide colours and switch are the caller's).
    void Valores_iniciales();

    // ---- the pipeline
    // A redraw recomposes from the layers kept since the last one, redrawing only those whose inputs changed:
    // the inked die, the postmark without its centre texts, and the stamp with its border and perforation on
    // the background; the composite itself is patched where the postmark lies when nothing else drew on it.
    // Every layer is kept with everything it was drawn from, so a change is never missed.
    void Carga_cuño();
    // Drops the kept layers: the next Carga_cuño draws every one again (the full redraw's benchmark).
    void olvidarCapas();
    // Every Carga_cuño of every designer draws straight onto the canvases, step by step, without layers or shape
    // tables: the pictures must be the same either way, which the tests check.
    static void fijarDibujoDirecto(bool directo);
    void Solapar();
    // The composite rebuilt with the brightness pass given rather than read from "BRILLO" (the drag's frames).
    void Solapar(bool brillo);
    void Calcula_tamaños();
    void Refrescar();
    // The last two stages of Solapar on their own, for the composite's mouse handlers: the postmark ANDed onto the
    // composite at (X_cuño, Y_cuño) (with the brightness pass when `brillo`), and the brightness pass alone:
    // every pixel of the postmark in the exact ink shows in the pure ink on the composite.
    void Estampar_cuño(bool brillo);
    void Pasada_brillo();

    // ---- stamp, border, perforation and frames
    void Calcula_relacion();
    void Inserta_sello();
    void Ver_Marco_interior();
    void Ver_Marco_exterior();
    // Computes the composite's bounding box into Caja_total (also returned). Reads Texto_mision and
    // Caja_codigo; the coloured border, the perforation and the outer frame add nothing.
    const CajaTotal& Calcula_caja_total();

    // ---- ring styles, arc texts and centre texts
    // Ring zone cleared, the ring style Estilo_cuño drawn, then both arc texts (arc personalisation on).
    void Ver_estilo_cuño();
    void Ver_arco_superior();
    void Ver_arco_inferior();
    void Ver_texto();
    // Where the arc texts go with the current state (spans as stored): what Ver_arco_* draw.
    ArcoTexto Disposicion_arco_superior();
    ArcoTexto Disposicion_arco_inferior();

    static float Radianes(float grados);
    static float Seno(float grados);
    static float Coseno(float grados);

    // ---- the picture hand-over entry. The caller puts a die or a stamp picture in and then calls
    // Carga_cuño (Form1 offers both steps together).
    // A die into Picture3: its top left 121 x 121 pixels over white.
    void Poner_cuño(const QImage& cuño);
    // A stamp picture into Image_carga, unstretched: it keeps its own size (no fit into 160 pixels).
    void Poner_sello(const QImage& imagen);

private:
    // A run of pixels of one row, x0..x1 included: the shapes that depend on nothing but the geometry.
    struct Tramo {
        int y, x0, x1;
    };
    using Tramos = std::vector<Tramo>;
    // The ring style's primitives on a canvas, in the ink; true when it is the thick ring of styles 8 and 9.
    static bool trazarEstilo(plataforma::Lienzo& lienzo, uint8_t estilo, plataforma::Color tinta);
    // The pixels the ring zone's clearing covers, and those of a ring style, drawn once on a scratch canvas.
    const Tramos& tramosZonaAro();
    const Tramos& tramosEstilo(uint8_t estilo);
    std::vector<std::pair<uint8_t, Tramos>> tramosEstilos_;
    std::optional<Tramos> tramosZona_;

    // The pipeline drawn straight onto the canvases.
    void cargaDirecta();
    // Picture1 := the stamp layer with the postmark ANDed onto it (Solapar's picture), from the kept layers.
    void componer(bool brillo);

    // What each layer was drawn from. A picture is known by its cache key, which Qt changes whenever the
    // picture is written to.
    struct ClaveEntintado {
        qint64 cuño = 0;
        int modo = 0;
        plataforma::Color tinta = 0;
        bool operator==(const ClaveEntintado&) const = default;
    };
    struct GlifoDibujado {
        QString caracter;
        int x = 0, y = 0, escapement = 0;
        bool operator==(const GlifoDibujado&) const = default;
    };
    struct ClaveCuño {
        ClaveEntintado entintado;
        bool arco = false;
        uint8_t estilo = 0;
        plataforma::Color colorArcos = 0;
        QString caraSuperior, caraInferior;
        std::vector<GlifoDibujado> superior, inferior;
        bool operator==(const ClaveCuño&) const = default;
    };
    struct ClaveSello {
        qint64 sello = 0, fondo = 0;
        int16_t x = 0, y = 0, ancho = 0, alto = 0;
        bool borde = false;
        plataforma::Color colorBorde = 0;
        int16_t anchoBorde = 0;
        bool perforado = false;
        plataforma::Color colorFondo = 0;
        int modo = 0, grosor = 0, anchoLienzo = 0, altoLienzo = 0;
        bool operator==(const ClaveSello&) const = default;
    };
    template <typename Clave>
    struct Capa {
        std::optional<Clave> clave;
        QImage imagen;
        bool vale(const Clave& c) const { return clave && *clave == c; }
    };
    Capa<ClaveEntintado> entintado_;  // the die with every non-white pixel inked
    Capa<ClaveCuño> cuño_;            // Picture2 but its centre texts
    Capa<ClaveSello> sello_;          // Picture1 cleared with the stamp, its border and perforation
    double selloX_ = 0, selloY_ = 0;  // Picture1's position and pen width as that drawing left them
    int selloGrosor_ = 1;
    // The composite as the last redraw left it: its cache key and where the postmark went.
    qint64 compuesto_ = 0;
    int16_t compuestoX_ = 0, compuestoY_ = 0;

    ArcoTexto disponerArco(bool superior);
    void validarSpan(bool superior);
    void dibujarArco(const ArcoTexto& arco);
    void verArco(bool superior);
    // The pixels of one rotated glyph relative to its anchor, drawn once per glyph, face, height and turn.
    const std::vector<QPoint>& pixelesGlifo(const QString& glifo, const QString& cara, int altura, int escapement);
    std::unordered_map<QString, std::vector<QPoint>> glifos_;

    EstadoDiseño& estado_;
    ControlesEnMemoria propios_;
    ControlesMatasellos* controles_ = &propios_;
};
