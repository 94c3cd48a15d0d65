/*
 * Turns an item's seed byte and number into its seven-letter code, reads the item number back out
 * of a typed code, and marks the item as owned when the typed code matches the stored one.
 * Numero_regalo feeds Codigo_regalo, and itemDelCodigo feeds itemValidado, which feeds
 * Valida_datos_marca.
 */
#include "logic/collections/codigos.h"

#include "platform/numeros.h"
#include "platform/texto.h"

namespace colecciones {

int32_t Numero_regalo(uint8_t semilla, int item) {
    int32_t v = static_cast<int32_t>(semilla) * 10000;
    v += item * 100;
    // The digits of V as the platform prints it: a blank in the place of the sign, counted as 0.
    int32_t suma = 0;
    for (const QChar c : plataforma::Str(static_cast<int>(v)))
        if (c.isDigit()) suma += c.digitValue();
    return v + suma;
}

QString Codigo_regalo(uint8_t semilla, int item) {
    const int32_t v = Numero_regalo(semilla, item);
    // Seed 7 item 3: V = 70300 + 10 = 70310, so t = "0070310" and the letters read AAHADBA.
    const QString t = plataforma::Right(QStringLiteral("00") + plataforma::CStr(static_cast<int>(v)), 7);
    QString codigo;
    for (int i = 1; i <= 7; ++i) {
        // Seed 0 item 1 gives V = 101 and t = "00101": the last two places lie past its end and
        // become A.
        const int digito = i <= t.size() ? t.at(i - 1).digitValue() : 0;
        codigo += QChar(65 + digito);
    }
    return codigo;
}

QString Codigo_tecleado_de(const QStringList& cajas) { return plataforma::mayusculasCp1252(cajas.join(QString())); }

bool codigoBienFormado(const QString& codigo) {
    if (codigo.size() != 7) return false;
    for (const QChar c : codigo)
        if (c.unicode() < u'A' || c.unicode() > u'J') return false;
    return true;
}

int itemDelCodigo(const QString& codigo) {
    if (!codigoBienFormado(codigo)) return 0;
    // When t is seven characters long, letters four and five are V's thousands and hundreds
    // digits. These hold the item because the added digit sum stays under 100: AAHADBA gives 10 x
    // 0 + 3 = 3.
    return 10 * (codigo.at(3).unicode() - 65) + (codigo.at(4).unicode() - 65);
}

int itemValidado(const QString& codigoTecleado, const std::array<QString, 17>& codigos) {
    const int n = itemDelCodigo(codigoTecleado);
    if (n < 1 || n > 16) return 0;
    // Any well-formed code names some number, and only an exact match with that item's stored code
    // counts.
    return codigoTecleado == codigos[static_cast<size_t>(n)] ? n : 0;
}

int Valida_datos_marca(TipoColeccion tipo, EstadoColecciones& m) {
    const bool cuños = tipo == TipoColeccion::Cuños;
    const int n = itemValidado(m.Codigo_tecleado, cuños ? m.Codigos_cuños : m.Codigos_cromos);
    if (n == 0) return 0;
    // The file first: an item is owned in memory only once its file holds it.
    escribirMarcaPoseido(tipo, n);
    (cuños ? m.Cuños_poseidos : m.Cromos_poseidos)[static_cast<size_t>(n)] = true;
    return n;
}

}  // namespace colecciones
