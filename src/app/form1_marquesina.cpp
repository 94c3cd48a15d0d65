// Title-bar marquee and web button of Form1. The title bar shows 50 characters of a long text built at start
// from the stored texts, moving on by one character every 100 ms; the web button opens the program's page.
#include "app/form1.h"

#include "logic/app/marquesina.h"
#include "platform/servicios.h"
#include "platform/widgets/diseno.h"
#include "resources/iconos_diseno.h"

using namespace plataforma;

void Form1::construir_marquesina() {
    // The design caption shows the web address until the marquee's first tick.
    fijarTitulo(marquesina::Titulo_diseño());

    crearConDiseño(C_internet, cliente(), px(4, 315, 41, 41, {}, QStringLiteral("IR A LA PAGINA WEB")),
                   recursos::icono_internet());
    C_internet->Click = [this] { C_internet_Click(); };

    Timer1.crear(cliente(), 100, true);
    Timer1->Timer = [this] { Timer1_Timer(); };
}

QString Form1::Descifra_texto(QString& texto) { return marquesina::Descifra(texto); }

void Form1::Construye_marquesina() {
    Posicion_marquesina = 0;
    Textos_cifrados = marquesina::Listas_guardadas();
    // 50 blanks, then each deciphered text followed by 50 blanks.
    Texto_marquesina = marquesina::Construye(Textos_cifrados);
}

void Form1::Timer1_Timer() {
    Posicion_marquesina = static_cast<int16_t>(
        marquesina::Siguiente_posicion(Posicion_marquesina, static_cast<int>(Texto_marquesina.size())));
    fijarTitulo(marquesina::Visible(Texto_marquesina, Posicion_marquesina));
}

void Form1::C_internet_Click() {
    Refrescar();
    // The marquee starts again from its beginning at the next tick.
    Posicion_marquesina = 0;
    QString direccion = marquesina::Lista_a_texto(Textos_cifrados[marquesina::IndiceDireccion]);
    Descifra_texto(direccion);
    // Only an http or https address, through the desktop's own handler; whether it opened is not reported.
    abrirDireccionWeb(direccion);
}
