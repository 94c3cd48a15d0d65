#include "support/hogar_de_prueba.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace prueba {

namespace {

// Set once in main, before any test and any other thread, and only read afterwards.
int carpeta = -1;             // the private folder, open for the life of the process
char rutaCarpeta[PATH_MAX];   // its path
std::atomic<pid_t> dueño{0};  // the process that made it and removes it; 0 once removed, or when a parent made it

void escribir(std::string_view texto) {
    for (size_t hecho = 0; hecho < texto.size();) {
        const ssize_t n = ::write(STDERR_FILENO, texto.data() + hecho, texto.size() - hecho);
        if (n <= 0) return;
        hecho += static_cast<size_t>(n);
    }
}

bool abrirCarpeta(const std::string& ruta) {
    if (ruta.size() >= sizeof rutaCarpeta) return false;
    carpeta = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0) return false;
    std::memcpy(rutaCarpeta, ruta.c_str(), ruta.size() + 1);
    return true;
}

// An entry as the kernel lists a folder (getdents64): the C library's readdir would allocate.
struct Entrada {
    ino64_t inodo;
    off64_t siguiente;
    unsigned short longitud;
    unsigned char tipo;
    char nombre[1];
};

// Empties the folder open as `fd`, not following links: true when nothing stays in it. A test may have left a
// folder without write permission: the folder's owner gives it back first.
bool vaciar(int fd, int profundidad) {
    if (profundidad > 64) return false;
    ::fchmod(fd, S_IRWXU);
    // Entries are removed while the folder is listed: each pass starts the listing again, until one finds nothing
    // (emptied) or removes nothing (what stays cannot be removed).
    for (int pasada = 0; pasada < 16; ++pasada) {
        if (::lseek(fd, 0, SEEK_SET) != 0) return false;
        bool hallada = false, quitada = false;
        alignas(8) char datos[4096];
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, datos, sizeof datos);
            if (n < 0) return false;
            if (n == 0) break;
            for (long i = 0; i < n;) {
                const auto* e = reinterpret_cast<const Entrada*>(datos + i);
                i += e->longitud;
                const char* nombre = e->nombre;
                if (std::strcmp(nombre, ".") == 0 || std::strcmp(nombre, "..") == 0) continue;
                hallada = true;
                if (e->tipo != DT_DIR && ::unlinkat(fd, nombre, 0) == 0) {
                    quitada = true;
                    continue;
                }
                // A folder, or an entry the listing gave no kind for.
                const int dentro = ::openat(fd, nombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (dentro < 0) continue;
                vaciar(dentro, profundidad + 1);
                ::close(dentro);
                if (::unlinkat(fd, nombre, AT_REMOVEDIR) == 0) quitada = true;
            }
        }
        if (!hallada) return true;
        if (!quitada) return false;
    }
    return false;
}

// Qt reads the user's settings folder once, at the first use of settings, and keeps it: it is pinned to the tests'
// own here, so that a test that gives itself another home for a while (a new user's file dialogs) cannot send the
// settings of the tests after it (the file dialogs' history) into its own temporary folder once that has gone.
void fijarCarpetaDeAjustes() {
    const QByteArray ajustes = qgetenv("XDG_CONFIG_HOME");
    if (!ajustes.isEmpty()) QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QFile::decodeName(ajustes));
}

}  // namespace

HogarDePrueba::HogarDePrueba() {
    // A parent test program's folder, as the parent set the environment (a test may have given this child another
    // HOME on purpose).
    if (const char* heredada = std::getenv(VariableHogarDePrueba); heredada && *heredada) {
        struct stat datos {};
        if (::stat(heredada, &datos) == 0 && S_ISDIR(datos.st_mode) && abrirCarpeta(heredada)) {
            fijarCarpetaDeAjustes();
            hecho_ = true;
            return;
        }
    }
    const std::string temporal = QFile::encodeName(QDir::tempPath()).toStdString();
    std::string ruta = temporal + "/tarvelin-pruebas-XXXXXX";
    if (::mkdtemp(ruta.data()) == nullptr) {
        escribir("The tests' own home cannot be made in the temporary folder " + temporal +
                 " (TMPDIR): " + std::strerror(errno) + ". No test runs.\n");
        return;
    }
    const std::string casa = ruta + "/casa";
    if (::mkdir(casa.c_str(), S_IRWXU) != 0 || !abrirCarpeta(ruta)) {
        escribir("The tests' own home cannot be made in " + ruta + ": " + std::strerror(errno) + ". No test runs.\n");
        ::rmdir(casa.c_str());
        ::rmdir(ruta.c_str());
        return;
    }
    dueño = ::getpid();
    // The places Qt and the desktop's libraries keep a user's things in, whatever the person running the tests
    // set them to.
    ::setenv("HOME", casa.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (casa + "/.config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (casa + "/.cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (casa + "/.local/share").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (casa + "/.local/state").c_str(), 1);
    ::setenv(VariableHogarDePrueba, ruta.c_str(), 1);
    fijarCarpetaDeAjustes();
    hecho_ = true;
}

HogarDePrueba::~HogarDePrueba() { quitarHogarDePrueba(); }

void quitarHogarDePrueba() noexcept {
    // A death test's child made by fork is a copy of this process, with its values, but not the folder's owner.
    pid_t quien = ::getpid();
    if (carpeta < 0 || !dueño.compare_exchange_strong(quien, 0)) return;
    vaciar(carpeta, 0);
    ::unlinkat(AT_FDCWD, rutaCarpeta, AT_REMOVEDIR);
}

}  // namespace prueba

// GoogleTest 1.12 keeps what a death test's child prints in a file it makes with
// mkstemp("/tmp/gtest_captured_stream.XXXXXX"), in /tmp whatever TMPDIR or TEST_TMPDIR say; where /tmp cannot be
// written, every death test then fails. This program's own mkstemp, which the test programs link in place of the C
// library's, makes that file in the private folder instead; every other name goes to the C library as it is.
// GoogleTest opens and removes the file by the name left in its buffer, which has room for no longer a name than
// its own: the name given back reaches the file through this process's descriptor of the folder
// ("/proc/self/fd/5/salida.AbC123").
extern "C" int mkstemp(char* plantilla) {
    static constexpr std::string_view DeGoogleTest = "/tmp/gtest_captured_stream.XXXXXX";
    if (prueba::carpeta < 0 || DeGoogleTest != plantilla) return ::mkostemp(plantilla, 0);
    std::string propia = std::string(prueba::rutaCarpeta) + "/salida.XXXXXX";
    const std::string prefijoCorto = "/proc/self/fd/" + std::to_string(prueba::carpeta) + "/";
    const size_t base = propia.size() - std::string_view("salida.XXXXXX").size();
    if (prefijoCorto.size() + propia.size() - base > DeGoogleTest.size()) return ::mkostemp(plantilla, 0);
    const int fd = ::mkostemp(propia.data(), 0);
    if (fd < 0) return fd;
    const std::string corta = prefijoCorto + propia.substr(base);
    std::memcpy(plantilla, corta.c_str(), corta.size() + 1);
    return fd;
}
