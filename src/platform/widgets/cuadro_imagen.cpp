#include "platform/widgets/cuadro_imagen.h"

#include "platform/widgets/ventana.h"

#include <QMouseEvent>
#include <QPainter>

namespace plataforma {

SuperficieRaton::SuperficieRaton(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);  // moves are reported without a button held
}

bool SuperficieRaton::atiende() const {
    // A discarded widget (its window unloaded, its signals blocked) runs nothing more, even within the same event.
    return !signalsBlocked() && !enConstruccion();
}

void SuperficieRaton::avisar(const ManejadorRaton& manejador, int boton, QMouseEvent* e) {
    if (!manejador || !atiende()) return;
    // A copy: the handler may replace itself while it runs.
    auto f = manejador;
    const int s = mayusculasDeEvento(e->modifiers());
    const double x = e->position().x() - margen(), y = e->position().y() - margen();
    ejecutarManejador([&] { f(boton, s, x, y); });
}

void SuperficieRaton::mousePressEvent(QMouseEvent* e) { avisar(MouseDown, botonDeEvento(e->button()), e); }

void SuperficieRaton::mouseReleaseEvent(QMouseEvent* e) {
    const bool dentro = rect().contains(e->position().toPoint());
    avisar(MouseUp, botonDeEvento(e->button()), e);
    // The release that ends a double click gives no second Click.
    if (dentro && !trasDobleClic_ && atiende()) ejecutarManejador(Click);
    trasDobleClic_ = false;
}

void SuperficieRaton::mouseMoveEvent(QMouseEvent* e) { avisar(MouseMove, botonesDeEvento(e->buttons()), e); }

void SuperficieRaton::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click is reported as DblClick followed by the button's release.
    trasDobleClic_ = true;
    if (atiende()) ejecutarManejador(DblClick);
}

CuadroImagen::CuadroImagen(int ancho, int alto, QWidget* padre, Color fondo)
    : SuperficieRaton(padre), propio_(std::make_unique<Lienzo>(ancho, alto, fondo)), lienzo_(propio_.get()) {
    enlazar();
}

CuadroImagen::CuadroImagen(Lienzo& externo, QWidget* padre) : SuperficieRaton(padre), lienzo_(&externo) { enlazar(); }

CuadroImagen::CuadroImagen(std::shared_ptr<Lienzo> compartido, QWidget* padre)
    : SuperficieRaton(padre), compartido_(std::move(compartido)), lienzo_(compartido_.get()) {
    enlazar();
}

CuadroImagen::~CuadroImagen() {
    // An outside surface must not call back into a widget that is gone.
    if (!propio_) lienzo_->dejarDeAvisar(this);
}

void CuadroImagen::enlazar() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    lienzo_->alCambiar(
        [this] {
            if (width() != lienzo_->ancho() + 2 * margen() || height() != lienzo_->alto() + 2 * margen())
                ajustarTamaño();
            update();
        },
        this);
    ajustarTamaño();
}

void CuadroImagen::ajustarTamaño() { setFixedSize(lienzo_->ancho() + 2 * margen(), lienzo_->alto() + 2 * margen()); }

void CuadroImagen::redimensionar(int ancho, int alto) {
    lienzo_->redimensionar(ancho, alto);
    ajustarTamaño();
    update();
}

void CuadroImagen::fijarBorde(bool borde) {
    borde_ = borde;
    ajustarTamaño();
    update();
}

void CuadroImagen::Refresh() { update(); }

void CuadroImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int m = margen();
    if (m > 0) {
        // A sunken edge: dark grey and black above and left, light grey and white below and right.
        const int w = width(), h = height();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, w - 1, 0);
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(Qt::black);
        p.drawLine(1, 1, w - 2, 1);
        p.drawLine(1, 1, 1, h - 2);
        p.setPen(Qt::white);
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.setPen(QColor(212, 208, 200));
        p.drawLine(1, h - 2, w - 2, h - 2);
        p.drawLine(w - 2, 1, w - 2, h - 2);
    }
    p.drawImage(m, m, lienzo_->imagen());
}

}  // namespace plataforma
