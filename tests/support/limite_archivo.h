#pragma once
// A file-size limit for the test program, for as long as it lives: every write that would take a file past the
// limit fails, as writes do on a full disk (the error is EFBIG, not ENOSPC, but the writer sees the same failed
// write). SIGXFSZ, which the system sends on such a write and which would end the program, is ignored meanwhile.
// The limit and the signal's handling are put back at the end.
#include <csignal>
#include <sys/resource.h>

namespace prueba {

class LimiteDeArchivo {
public:
    explicit LimiteDeArchivo(rlim_t bytes) {
        anteriorFijado_ = ::getrlimit(RLIMIT_FSIZE, &anterior_) == 0;
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuevo = anterior_;
        nuevo.rlim_cur = bytes;
        activo_ = anteriorFijado_ && ::setrlimit(RLIMIT_FSIZE, &nuevo) == 0;
    }
    ~LimiteDeArchivo() {
        if (activo_) ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteDeArchivo(const LimiteDeArchivo&) = delete;
    LimiteDeArchivo& operator=(const LimiteDeArchivo&) = delete;

    // Whether the limit holds (a test asserts it, so that a system that refuses it does not pass it unseen).
    bool activo() const { return activo_; }

private:
    rlimit anterior_{};
    bool anteriorFijado_ = false, activo_ = false;
    void (*senal_)(int) = SIG_DFL;
};

}  // namespace prueba
