#pragma once
// A named pipe where the user may pick a picture file. The reader must refuse it without waiting in it: opening a
// pipe to read, unless told not to wait, waits for a writer for ever. So that a reader that waits all the same
// fails the test instead of hanging it, writers come after 2 s and keep coming until the pipe is dropped;
// `esperoUnLector()` then tells the test.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace prueba {

class Tuberia {
public:
    explicit Tuberia(const QString& ruta)
        : ruta_(ruta), creada_(mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0) {
        escritor_ = std::thread([this] {
            for (int i = 0; !fin_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (i < 200) continue;
                // Opening the writing end without waiting works only while a reader holds the pipe open.
                const int fd = ::open(QFile::encodeName(ruta_).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) esperoUnLector_ = true, ::close(fd);
            }
        });
    }
    ~Tuberia() {
        fin_ = true;
        escritor_.join();
        QFile::remove(ruta_);
    }
    Tuberia(const Tuberia&) = delete;
    Tuberia& operator=(const Tuberia&) = delete;

    bool creada() const { return creada_; }
    const QString& ruta() const { return ruta_; }
    // A reader held the pipe open when a writer came: it waited in it.
    bool esperoUnLector() const { return esperoUnLector_; }

private:
    QString ruta_;
    bool creada_;
    std::atomic<bool> fin_{false}, esperoUnLector_{false};
    std::thread escritor_;
};

}  // namespace prueba
