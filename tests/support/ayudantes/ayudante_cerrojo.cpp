// Another copy of the program, as far as its lock against a second copy goes: the tests of that lock start it to
// hold the lock, or to try for it, over a folder they have arranged.
//
//     ayudante_cerrojo CARPETA [--esperar] [--hijo]
//
// It tries for the lock "tarvelin.lock" in CARPETA and says on its output, a line each, how it went: "ADQUIRIDO"
// (it holds the lock), "OTRA COPIA" (another copy holds it) or "SIN CERROJO" (there was no lock file to open).
// With --esperar it first says "LISTO" and waits for a line on its input, which gives the moment to try at (in
// nanoseconds of the system's monotonic clock, which all processes share): several copies then try at one moment,
// closer than any wake-up from a wait could bring them.
// With --hijo, once it holds the lock, it starts a program of its own (`sleep`), which outlives it, and says
// "HIJO <process number>". Then it keeps what it took until its input is closed.
#include "platform/servicios.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

void decir(const char* linea) {
    std::fputs(linea, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Starts `sleep` with nothing of this process's open but /dev/null: the number of the new process, or -1.
pid_t empezarHijo() {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&acciones, fd, "/dev/null", O_RDWR, 0);
    char sleep[] = "sleep", segundos[] = "600";
    char* argumentos[] = {sleep, segundos, nullptr};
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, "sleep", &acciones, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acciones);
    return error == 0 ? pid : -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    bool esperar = false, hijo = false, entendido = argc >= 2;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--esperar") == 0)
            esperar = true;
        else if (std::strcmp(argv[i], "--hijo") == 0)
            hijo = true;
        else
            entendido = false;
    }
    if (!entendido) {
        std::fputs("uso: ayudante_cerrojo CARPETA [--esperar] [--hijo]\n", stderr);
        return 2;
    }
    plataforma::CopiaUnica copia(QStringLiteral("tarvelin.lock"), QFile::decodeName(argv[1]));
    if (esperar) {
        decir("LISTO");
        char linea[32];
        if (!std::fgets(linea, sizeof linea, stdin)) return 0;
        const long long momento = std::atoll(linea);
        timespec ahora{};
        do {
            ::clock_gettime(CLOCK_MONOTONIC, &ahora);
        } while (ahora.tv_sec * 1000000000LL + ahora.tv_nsec < momento);
    }
    if (copia.adquirir())
        decir("ADQUIRIDO");
    else
        decir(copia.enUsoPorOtraCopia() ? "OTRA COPIA" : "SIN CERROJO");
    if (hijo && copia.adquirida()) {
        const QByteArray linea = "HIJO " + QByteArray::number(empezarHijo());
        decir(linea.constData());
    }
    char resto[256];
    while (std::fread(resto, 1, sizeof resto, stdin) > 0) {
    }
    return 0;
}
