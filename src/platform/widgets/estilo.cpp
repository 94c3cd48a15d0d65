/*
 * Wraps the Fusion style in a proxy that changes two dialog-button hints and caches one standard
 * icon. Every other hint and icon request goes to the proxied style.
 */
#include "platform/widgets/estilo.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QStyleOption>
#include <QStyleFactory>

namespace plataforma {

EstiloTarvelin::EstiloTarvelin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int EstiloTarvelin::styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                              QStyleHintReturn* devuelto) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, opcion, widget, devuelto);
}

QIcon EstiloTarvelin::standardIcon(StandardPixmap icono, const QStyleOption* opcion, const QWidget* widget) const {
    if (icono != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icono, opcion, widget);
    // Reading it decodes three pictures from the style's resources; the icon only depends on the direction.
    const Qt::LayoutDirection direccion = opcion ? opcion->direction : QGuiApplication::layoutDirection();
    // Slot 0 holds the left-to-right icon and slot 1 the right-to-left one. A null slot means not
    // read yet, so only the first request for each direction reaches the proxied style.
    QIcon& guardado = extensionMenus_[direccion == Qt::RightToLeft ? 1 : 0];
    if (guardado.isNull()) guardado = QProxyStyle::standardIcon(icono, opcion, widget);
    return guardado;
}

}  // namespace plataforma
