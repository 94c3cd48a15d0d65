// Fixed texts and numbers of damage, repair and flooding: what the crew says and the logbook records when a
// system or an instrument breaks or is mended and when water reaches or leaves a compartment.
#include "simulator/engine/textos.h"

namespace simulador {

// The twelve sentences are joined into one string with no separator between them;
// Introduce_mensaje receives it together with a system number from 1 to 12. The sentences run in
// the same order as the rows of Tabla_sistemas, from fuel to stern torpedoes, so reordering one
// list without the other mismatches the announcements.
const QString Frases_sistema_roto = QStringLiteral(
    "CAPITAN,ESTAMOS PERDIENDO GASOIL."
    "ATENCION CAPITAN,PERDEMOS OXIGENO."
    "CAPITAN,EL RADAR ESTA DAÑADO."
    "CAPITAN,EL PERISCOPIO ESTA DAÑADO."
    "CAPITAN,LOS TORPEDOS DE PROA NO RESPONDEN."
    "CAPITAN,LAS BATERIAS ESTAN DAÑADAS."
    "CAPITAN,EL SONAR ESTA DAÑADO."
    "CAPITAN,LAS MAQUINAS NO RESPONDEN."
    "CAPITAN,EL TIMON NO RESPONDE."
    "CAPITAN,EL TDC ESTA DAÑADO."
    "CAPITAN,LOS HIDROFONOS ESTAN ESTROPEADOS."
    "CAPITAN,LOS TORPEDOS DE POPA NO RESPONDEN.");

// Six sentences in instrument order, the pressure gauge first and the fuel gauge last, matching
// the rows of Tabla_instrumentos that Reparar_alarmas indexes with the same number n.
const QString Frases_instrumento_reparado = QStringLiteral(
    "CAPITAN,EL MANOMETRO ESTA REPARADO."
    "CAPITAN,EL RELOJ YA FUNCIONA."
    "CAPITAN,LA BRUJULA ESTA REPARADA."
    "CAPITAN,EL MEDIDOR DE OXIGENO REPARADO."
    "CAPITAN,EL AMPERIMETRO ESTA REPARADO."
    "CAPITAN,EL MEDIDOR COMBUSTIBLE REPARADO.");

// Spoken by Reparar_alarmas when a system's repair time runs out. The order matches
// Frases_sistema_roto and Tabla_sistemas, so one system number selects the break sentence, the
// repair sentence and the table row.
const QString Frases_sistema_reparado = QStringLiteral(
    "CAPITAN,EL TANQUE DE GASOIL ESTA REPARADO."
    "CAPITAN,LOS TANQUES DE OXIGENO REPARADOS."
    "CAPITAN,EL RADAR YA FUNCIONA."
    "CAPITAN,EL PERISCOPIO ESTA REPARADO."
    "CAPITAN,LOS TORPEDOS DE PROA YA RESPONDEN."
    "CAPITAN,PERDIDAS DE BATERIAS,REPARADAS."
    "CAPITAN,EL SONAR YA RESPONDE."
    "CAPITAN,LAS MAQUINAS ESTAN REPARADAS."
    "CAPITAN,EL TIMON FUNCIONA."
    "CAPITAN,EL TDC RESPONDE."
    "CAPITAN,YA FUNCIONAN LOS HIDROFONOS."
    "CAPITAN,LOS TORPEDOS DE POPA YA RESPONDEN.");

// Five compartments in the order of Tabla_compartimentos' rows 1 to 5. Each sentence is said once
// per flooding, because the Compartimento_inundado flag blocks repeats.
const QString Frases_entra_agua = QStringLiteral(
    "ATENCION CAPITAN,ENTRA AGUA EN EL SONAR."
    "ATENCION CAPITAN,ENTRA AGUA EN EL TIMON."
    "ATENCION CAPITAN,INUNDADAS LAS MAQUINAS."
    "ATENCION CAPITAN,HIDROFONOS INUNDADOS."
    "ATENCION CAPITAN,BATERIAS INUNDADAS.");

// The drying sentences use the same five-compartment order as Frases_entra_agua. The
// Compartimento_seco flag makes each one be said only once per drying.
const QString Frases_sin_agua = QStringLiteral(
    "CAPITAN,YA NO TENEMOS AGUA EN EL SONAR."
    "CAPITAN,YA NO TENEMOS AGUA EN EL TIMON."
    "CAPITAN,YA NO HAY AGUA EN MAQUINAS."
    "CAPITAN,YA NO HAY AGUA EN HIDROFONOS."
    "CAPITAN,YA NO HAY AGUA EN BATERIAS.");

// Row 0 is a blank filler, so rows 1 to 12 line up with the system numbers used by Averias,
// Orden_reparacion and the phrase lists.
const Datos_sistema Tabla_sistemas[Num_sistemas + 1] = {
    {"", 0, 0, 0, "", ""},
    {"COMBUSTIBLE", 30, 40, 1, " Se pierde gasóil", " Se repara el tanque de gasóil"},
    {"OXIG", 35, 50, 9, " Se pierde oxígeno", " Se repara el tanque de oxígeno"},
    {"RADAR", 150, 300, 2, " Se avería el rádar", " Se repara el radar"},
    {"PERISCOPIO-SNORCKEL", 30, 40, 2, " Se avería el periscopio", " Se repara el periscopio"},
    {"TORP PR", 30, 60, 3, " Se averían los torpedos de proa", " Los torpedos de proa responden"},
    {"BATT", 30, 55, 8, " Se averían las baterías", " Se reparan las pérdidas en las baterias"},
    {"SONAR", 55, 105, 6, " Se avería el sónar", " Se repara el sónar"},
    {"MAQUINAS", 40, 55, 1, " Se averían las máquinas", " Se reparan las máquinas"},
    {"TIMON", 40, 55, 7, " Se avería el timón", " Se repara el timón"},
    {"TDC", 1000, 960, 7, " Se avería el TDC", " Se repara el TDC"},
    {"HIDROF", 150, 300, 6, " Se averían los hidrófonos", " Se reparan los hidrófonos"},
    {"TORP PO", 30, 60, 4, " Se averían los torpedos de popa", " Los torpedos de popa responden"},
};

// Row 0 is a blank filler, so rows 1 to 6 line up with the instrument numbers that
// Atacar_al_submarino draws and Reparar_alarmas loops over.
const Datos_instrumento Tabla_instrumentos[Num_instrumentos + 1] = {
    {0, "", ""},
    {7, " El manómetro no funciona", " Se repara el manómetro"},
    {5, " El reloj no funciona", " Se repara el reloj"},
    {7, " La brújula no funciona", " Se repara la brújula"},
    {5, " El medidor de oxígeno no funciona", " Se repara el medidor de oxígeno"},
    {5, " El amperímetro no funciona", " Se repara el amperímetro"},
    {1, " El medidor de combustible no funciona", " Se repara el medidor de combustible"},
};

// Reparar_alarmas reads rows 1 to 5 only. It floods a row when the water aboard passes that row's
// threshold and dries it when the water falls back to or below it. Because the water is capped at
// 100, every threshold here can be reached.
const Datos_compartimento Tabla_compartimentos[6] = {
    {0.0f, 0, "", ""},
    {40.0f, 6, " Entra agua en el sónar", " Dejó de entrar agua en el sónar"},
    {50.0f, 7, " Entra agua en el timón", " Dejó de entrar agua en el timón"},
    {55.0f, 1, " Se inundan las máquinas", " Deja de entrar agua en las máquinas"},
    {60.0f, 6, " Se inundan los hidrófonos", " Deja de entrar agua en los hidrófonos"},
    {78.0f, 8, " Se inundan las baterías", " Deja de entrar agua en las baterías"},
};

}  // namespace simulador
