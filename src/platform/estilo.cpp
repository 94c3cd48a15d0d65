/*
 * Wraps the Fusion style and overrides two hints: dialog buttons carry no icons and follow the
 * WinLayout order, while every other hint is answered by Fusion.
 */
#include "platform/estilo.h"

#include <QDialogButtonBox>
#include <QStyleFactory>

namespace plataforma {

EstiloTarvelin::EstiloTarvelin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int EstiloTarvelin::styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                              QStyleHintReturn* devuelto) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, opcion, widget, devuelto);
}

}  // namespace plataforma
