// Crew messages, the call-out and the logbook lines.
#include "vista_falsa.h"

#include <gtest/gtest.h>

using namespace prueba_simulador;

// Phrases are counted from 1 and each ends at a period, so phrase 7 of the broken-instrument list
// lands, without its period, in slot 50, the newest. The history gets the same text and
// Codigos_mensajes gets the speaker code, here 1. The second call moves the whole entry, code
// included, down to slot 49.
TEST(MotorIntroduceMensaje, EncolaLaFraseNumerada) {
    Banco b;
    b.motor.Introduce_mensaje(Frases_instrumento_roto, 7, 1);
    EXPECT_EQ(b.motor.m.Cola_mensajes[50], "¡¡PELIGRO!!   CAPITAN,NO ESTAMOS ACHICANDO AGUA");
    EXPECT_EQ(b.motor.m.Historial_mensajes[50], b.motor.m.Cola_mensajes[50]);
    EXPECT_EQ(b.motor.m.Codigos_mensajes[50], 1);
    b.motor.Introduce_mensaje(Frases_generales, 15, 2);
    EXPECT_EQ(b.motor.m.Cola_mensajes[50], "ATENCION CAPITAN,SIN CONTACTO VISUAL");
    EXPECT_EQ(b.motor.m.Cola_mensajes[49], "¡¡PELIGRO!!   CAPITAN,NO ESTAMOS ACHICANDO AGUA");
    EXPECT_EQ(b.motor.m.Codigos_mensajes[49], 1);
}

// Phrase 1 goes in first, so anything refused later would show up as a change. Each bad input
// leaves the queue alone: phrase 0, phrase 16 (15 is the last of Frases_generales), a text with no
// period, and phrase 2 of "A.B", whose "B" has no closing period.
TEST(MotorIntroduceMensaje, NadaConFraseCeroDemasiadoAltaOSinPunto) {
    Banco b;
    b.motor.Introduce_mensaje(Frases_generales, 1, 2);
    for (auto [texto, n] : {std::pair{Frases_generales, 0}, std::pair{Frases_generales, 16},
                            std::pair{QStringLiteral("SIN PUNTO"), 1}, std::pair{QStringLiteral("A.B"), 2}}) {
        b.motor.Introduce_mensaje(texto, static_cast<uint8_t>(n), 3);
        EXPECT_EQ(b.motor.m.Cola_mensajes[50], "CAPITAN,ESTAMOS EN SUPERFICIE") << n;
        EXPECT_TRUE(b.motor.m.Cola_mensajes[49].isEmpty()) << "no shift";
        EXPECT_EQ(b.motor.m.Codigos_mensajes[50], 2);
    }
}

// Phrase 13 is completed with the Nombre of the enemy at index Buque_principal, here 3. The
// history keeps the completed text, not the bare phrase.
TEST(MotorIntroduceMensaje, LaFraseDelObjetivoLlevaElNombreDelBuquePrincipal) {
    Banco b;
    b.motor.v.Buque_principal = 3;
    b.motor.v.Enemigos[3].Nombre = "ORION";
    b.motor.Introduce_mensaje(Frases_generales, 13, 6);
    EXPECT_EQ(b.motor.m.Cola_mensajes[50], "CAPITAN,TIENE QUE DESTRUIR AL BUQUE ORION");
    EXPECT_EQ(b.motor.m.Historial_mensajes[50], "CAPITAN,TIENE QUE DESTRUIR AL BUQUE ORION");
}

// Ver_mensaje shows the oldest waiting message and sets Indice_historial to the newest slot. A
// second call while one is shown changes nothing. Three blink ticks keep it up, the fourth hides
// it and clears the text and the messenger flag. Only then does the next message, phrase 2, come
// out.
TEST(MotorVerMensaje, ElMasAntiguoPrimeroYSeBorraTrasCuatroTiempos) {
    Banco b;
    b.motor.Introduce_mensaje(Frases_generales, 1, 2);
    b.motor.Introduce_mensaje(Frases_generales, 2, 2);
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.vista.mensajes, "CAPITAN,ESTAMOS EN SUPERFICIE");
    EXPECT_TRUE(b.vista.mensajero);
    EXPECT_EQ(b.motor.m.Indice_historial, 50);
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.vista.mensajes, "CAPITAN,ESTAMOS EN SUPERFICIE") << "one message at a time";
    for (int i = 0; i < 3; ++i) b.motor.Intermitencia_Timer();
    EXPECT_TRUE(b.motor.m.Mensaje_visible);
    EXPECT_EQ(b.vista.mensajes, "CAPITAN,ESTAMOS EN SUPERFICIE");
    b.motor.Intermitencia_Timer();
    EXPECT_FALSE(b.motor.m.Mensaje_visible);
    EXPECT_EQ(b.vista.mensajes, "");
    EXPECT_FALSE(b.vista.mensajero);
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.vista.mensajes, "CAPITAN ESTAMOS EN INMERSION");
}

// The 51st message pushes M1 out of the 50 slots, so M2 is the oldest left.
TEST(MotorVerMensaje, CincuentaEnEsperaEchanAlMasAntiguo) {
    Banco b;
    for (int i = 1; i <= 51; ++i) b.motor.Introduce_mensaje(QStringLiteral("M%1.").arg(i), 1, 1);
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.vista.mensajes, "M2");
}

// Button 2 steps Indice_historial back one slot per click, from 50 to 1 in 49 clicks, and stops at
// 1. Button 1 jumps to the newest entry, M50, and restarts the display count Ticks_mensaje at 0.
TEST(MotorHistorialMensajes, LosClicsDerechosRetrocedenHastaElHuecoUnoYElIzquierdoVuelve) {
    Banco b;
    for (int i = 1; i <= 50; ++i) b.motor.Introduce_mensaje(QStringLiteral("M%1.").arg(i), 1, 1);
    b.motor.Ver_mensaje();
    for (int i = 0; i < 49; ++i) b.motor.L_mensajes_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.motor.m.Indice_historial, 1);
    EXPECT_EQ(b.vista.mensajes, "M1");
    b.motor.L_mensajes_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(b.motor.m.Indice_historial, 1);
    b.motor.m.Ticks_mensaje = 3;
    b.motor.L_mensajes_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(b.vista.mensajes, "M50");
    EXPECT_EQ(b.motor.m.Ticks_mensaje, 0);
}

// Each Zoom_aviso call records one rectangle centred on the speaker. The rectangles shrink from 80
// by 94.5 until Crecimiento_aviso reaches 4. From the sixth call on they repeat at 30 by 37.
TEST(MotorAviso, ElAvisoSeAmpliaHaciaElHablante) {
    Banco b;
    b.motor.Introduce_mensaje(Frases_generales, 1, 2);  // speaker 2 at (475, 182)
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.motor.m.Hablante_x, 475);
    EXPECT_EQ(b.motor.m.Hablante_y, 182);
    for (int i = 0; i < 8; ++i) b.motor.Zoom_aviso();
    ASSERT_EQ(b.vista.avisos.size(), 8u);
    const float hx = 475, hy = 182;
    EXPECT_EQ(b.vista.avisos[0], (std::array<float, 4>{hx - 41, hy - 48.5f, 80, 94.5f}));
    EXPECT_EQ(b.vista.avisos[5], (std::array<float, 4>{hx - 16, hy - 21, 30, 37}));
    EXPECT_EQ(b.vista.avisos[7], b.vista.avisos[5]) << "the zoom holds at 4";
    EXPECT_FLOAT_EQ(b.motor.m.Crecimiento_aviso, 4.0f);

    // Hidden: no painting.
    b.motor.Intermitencia_Timer();
    b.motor.Intermitencia_Timer();
    b.motor.Intermitencia_Timer();
    b.motor.Intermitencia_Timer();
    b.motor.Zoom_aviso();
    // The four blink ticks above hide the message, so this Zoom_aviso records nothing.
    EXPECT_EQ(b.vista.avisos.size(), 8u);
}

// Speaker 12 has no seat, so Ver_mensaje keeps the speaker position it already had, 11 and 22.
TEST(MotorAviso, UnHablanteDesconocidoConservaElSitio) {
    Banco b;
    b.motor.m.Hablante_x = 11;
    b.motor.m.Hablante_y = 22;
    b.motor.Introduce_mensaje(Frases_generales, 1, 12);
    b.motor.Ver_mensaje();
    EXPECT_EQ(b.motor.m.Hablante_x, 11);
    EXPECT_EQ(b.motor.m.Hablante_y, 22);
}

// Añade_libro puts "<", Texto_hora, the minutes as two digits and ">" in front of the text.
// Texto_hora "12 :" with 0 minutes gives "<12 :00>". The line is appended to Texto_impresora.
TEST(MotorLibro, LasLineasLlevanLaHoraDelJuego) {
    Banco b;
    b.motor.m.Texto_hora = "12 :";
    b.motor.m.Minutos = 0;
    b.motor.Añade_libro(" Se pierde gasóil");
    ASSERT_EQ(b.motor.v.Texto_impresora.size(), 1);
    EXPECT_EQ(b.motor.v.Texto_impresora[0], "<12 :00> Se pierde gasóil");
}
