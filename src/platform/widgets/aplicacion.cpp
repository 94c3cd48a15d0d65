#include "platform/widgets/aplicacion.h"

#include "platform/fuentes.h"
#include "platform/widgets/estilo.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plataforma {

void prepararAplicacion(QApplication& app) {
    instalarSustitucionesFuentes();
    // The same look under every display: Fusion with the affirmative dialog button first, our font and palette.
    app.setStyle(new EstiloTarvelin);
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPixelSize(11);
    app.setFont(fuente);
    app.setPalette(app.style()->standardPalette());
    // Standard buttons in Spanish (Aceptar, Cancelar, Sí, No) whatever the machine's locale.
    const QLocale español(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(español);
    auto* traductor = new QTranslator(&app);
    if (traductor->load(español, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(traductor);
    else
        delete traductor;
}

}  // namespace plataforma
