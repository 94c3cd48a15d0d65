/*
 * Turns the plain marquee texts into enciphered number lists once, then builds the scrolling
 * string by reading each list back and deciphering it. Descifra XORs each character's code-page
 * code with a keyed stream, so Lista_cifrada enciphers by running the same pass. Construye pads
 * every text with blanks, and Siguiente_posicion and Visible move a 1-based position through the
 * result one tick at a time.
 */
#include "logic/app/marquesina.h"

#include "logic/collections/flujo_clave.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <vector>

using namespace plataforma;

namespace marquesina {

const QString& Direccion_web() {
    // This is a function-local static, built on first use and shared by reference by the caption
    // and the text list.
    static const QString direccion = QStringLiteral("https://www.example.org/tarvelin");
    return direccion;
}

QString Titulo_diseño() { return QStringLiteral("TARVELIN DE CORREOS   ") + Direccion_web(); }

const std::array<QString, NumeroTextos>& Textos_llanos() {
    // Element 33 is Direccion_web(), which makes the address text 34, as IndiceDireccion says;
    // moving it, or adding a text before it, means changing that constant. More entries than
    // NumeroTextos would not compile.
    static const std::array<QString, NumeroTextos> textos = {
        QStringLiteral("Bienvenido a Tarvelin de Correos, el taller de tus matasellos."),
        QStringLiteral("Escribe tu nombre o tu correo en el centro del cuño."),
        QStringLiteral("Debajo puedes poner tu ciudad o la fecha del día."),
        QStringLiteral("Con el botón derecho sobre el sello, el cuño sigue al ratón."),
        QStringLiteral("Con el botón izquierdo lo dejas fijo donde quieras."),
        QStringLiteral("Pulsa APLICAR para ver los textos que has cambiado."),
        QStringLiteral("PERSONALIZAR ARCO añade un aro y dos textos en curva."),
        QStringLiteral("Tienes diez estilos de aro para elegir."),
        QStringLiteral("Los botones de colores cambian el fondo de la imagen."),
        QStringLiteral("El botón COLOR elige la tinta de tu matasellos."),
        QStringLiteral("La tonalidad débil deja ver el dibujo del cuño."),
        QStringLiteral("Con BRILLO la tinta se ve limpia sobre el sello."),
        QStringLiteral("Un borde de color da vida a tu sello."),
        QStringLiteral("También puedes dentar el sello como uno de verdad."),
        QStringLiteral("Prueba el marco interior y el marco exterior."),
        QStringLiteral("Carga tus propios cuños en BMP desde ARCHIVOS."),
        QStringLiteral("Carga la foto que quieras como sello en JPG."),
        QStringLiteral("GUARDAR crea una imagen para mandar a tus amigos."),
        QStringLiteral("Cuida la combinación de colores antes de guardar."),
        QStringLiteral("Colecciona cuños y cromos con sus códigos de siete letras."),
        QStringLiteral("Cada colección tiene quince cuños o dieciséis cromos."),
        QStringLiteral("Los juegos te dan códigos para completar tus colecciones."),
        QStringLiteral("Arma el Foto Puzzle antes de que se acabe el tiempo."),
        QStringLiteral("En Foto Parejas encuentra cada pareja de fotos."),
        QStringLiteral("Foto Lógica pone a prueba tu cabeza."),
        QStringLiteral("Yo Detective: descubre quién fue, dónde y a qué hora."),
        QStringLiteral("Yo Almirante: hunde los submarinos con tu destructor."),
        QStringLiteral("El K5193 es un submarino que manejas tú."),
        QStringLiteral("Manda una misión secreta a un amigo en tu sello."),
        QStringLiteral("Tu amigo escribe el código en su juego y empieza la misión."),
        QStringLiteral("Si la gana, su sello muestra la palabra escondida."),
        QStringLiteral("Con la GENERADORA haces colecciones con tus fotos."),
        QStringLiteral("Visita nuestra página con el botón de la izquierda:"),
        Direccion_web(),
        QStringLiteral("Seguro que se te ocurren sellos preciosos."),
        QStringLiteral("Enseña tus colecciones a tus amigos con GUARDA IMAGEN."),
        QStringLiteral("Cambia cromos y cuños con quien quieras."),
        QStringLiteral("Un sello bonito alegra cualquier carta."),
        QStringLiteral("Nada de lo que haces se guarda si no lo pides."),
        QStringLiteral("Gracias por usar Tarvelin de Correos."),
        QStringLiteral("¡Hasta pronto y buen correo!"),
    };
    return textos;
}

const std::array<QString, NumeroTextos + 1>& Listas_guardadas() {
    // Built once by an immediately called lambda. Element 0 stays empty because Construye reads
    // only lists 1 to NumeroTextos.
    static const std::array<QString, NumeroTextos + 1> listas = [] {
        std::array<QString, NumeroTextos + 1> l{};
        for (int i = 1; i <= NumeroTextos; ++i) l[i] = Lista_cifrada(Textos_llanos()[i - 1]);
        return l;
    }();
    return listas;
}

QString Descifra(QString& texto) {
    // The stream restarts with every call, so the same text always gives the same result.
    const std::vector<uint8_t> flujo = colecciones::flujoClave(Clave, static_cast<int>(texto.size()));
    // Each code is XORed with the stream byte at the same index, so the stream is asked for
    // exactly the text's length.
    for (qsizetype i = 0; i < texto.size(); ++i)
        texto[i] = caracterCp1252(codigoCp1252(texto[i]) ^ flujo[static_cast<size_t>(i)]);
    return texto;
}

QString Lista_cifrada(const QString& llano) {
    QString cifrado = llano;
    Descifra(cifrado);
    QString lista;
    for (const QChar c : cifrado) lista += QString::number(codigoCp1252(c)) + QLatin1Char(',');
    return lista;
}

QString Lista_a_texto(const QString& lista) {
    QString resultado;
    // Reserves one character for every three characters of the list: "72,111," has 7 characters
    // and reserves 2, which is exactly its two codes.
    resultado.reserve(lista.size() / 3);
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        // Only a comma closes a number; everything since the previous comma forms it.
        if (lista[i] != QLatin1Char(',')) continue;
        const QStringView numero = QStringView(lista).mid(inicio, i - inicio);
        // The stored lists are plain codes of one to three digits, read here without the general number parser
        // (the marquee's lists are read at every start); anything else goes through Val.
        int codigo = 0;
        bool simple = !numero.isEmpty() && numero.size() <= 3;
        for (const QChar d : numero) {
            // A non-digit, such as a blank or a sign, turns off the fast path, and the digits
            // summed so far are then ignored.
            if (d < QLatin1Char('0') || d > QLatin1Char('9'))
                simple = false;
            else
                codigo = codigo * 10 + (d.unicode() - u'0');
        }
        // "72" gives code 72 directly, while " 72", which has a blank, and "300", which is above
        // 255, are read by Val and narrowed by CByte instead.
        resultado += Chr(simple && codigo <= 255 ? codigo : CByte(Val(numero.toString())));
        inicio = i + 1;
    }
    return resultado;
}

QString Construye(const std::array<QString, NumeroTextos + 1>& listas) {
    const QString blancos(AnchoVisible, QLatin1Char(' '));
    // Opening with a full window of blanks makes the title empty at position 1, and the first text
    // then moves in from the right.
    QString texto = blancos;
    for (int i = 1; i <= NumeroTextos; ++i) {
        QString t = Lista_a_texto(listas[static_cast<size_t>(i)]);
        // Each text is deciphered on its own, because every call to Descifra restarts the stream
        // at its first byte.
        Descifra(t);
        texto += t + blancos;
    }
    return texto;
}

int Siguiente_posicion(int posicion, int longitud) {
    ++posicion;
    // With longitud 10, position 10 becomes 11, which is past the end, so it wraps to 1.
    return posicion > longitud ? 1 : posicion;
}

QString Visible(const QString& marquesina, int posicion) { return Mid(marquesina, posicion, AnchoVisible); }

}  // namespace marquesina
