#pragma once
// Failures that the rules know by a run-time error number travel as this exception,
// so that a caller can trap exactly the numbers it cares about (32755 cancel, 71 drive not ready, ...).
#include <QString>
#include <stdexcept>

namespace plataforma {

namespace errores {
constexpr int ProcedimientoInvalido = 5;  // invalid procedure call or argument
constexpr int Desbordamiento = 6;         // overflow
constexpr int SinMemoria = 7;
constexpr int SubindiceFueraDeRango = 9;
constexpr int DivisionPorCero = 11;
constexpr int TiposNoCoinciden = 13;
constexpr int NombreArchivoIncorrecto = 52;
constexpr int ArchivoNoEncontrado = 53;
constexpr int ErrorEntradaSalida = 57;  // device I/O error
constexpr int ArchivoYaExiste = 58;
constexpr int EntradaPasadoFinal = 62;  // input past end of file
constexpr int NumeroRegistroIncorrecto = 63;
constexpr int DiscoLleno = 61;
constexpr int PermisoDenegado = 70;
constexpr int DiscoNoPreparado = 71;   // drive not ready
constexpr int AccesoRutaArchivo = 75;  // path/file access error
constexpr int RutaNoEncontrada = 76;
constexpr int ImagenNoValida = 481;      // invalid picture
constexpr int DialogoCancelado = 32755;  // common dialog cancelled with CancelError set
}  // namespace errores

class ErrorPlataforma : public std::runtime_error {
public:
    ErrorPlataforma(int numero, const QString& descripcion = {});
    int numero() const { return numero_; }
    QString descripcion() const { return descripcion_; }

private:
    int numero_;
    QString descripcion_;
};

}  // namespace plataforma
