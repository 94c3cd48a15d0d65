#pragma once
// Time as the program sees it: a millisecond tick count, the time of day and the date, all behind one clock
// that tests can replace.
#include <QDate>
#include <QTime>
#include <cstdint>
#include <memory>

namespace plataforma {

class Reloj {
public:
    virtual ~Reloj() = default;
    // Milliseconds since some fixed moment, never going back (the system tick count).
    virtual int64_t ticks() const;
    // Seconds since midnight, with fractions (what Randomize reseeds from).
    virtual double segundosDesdeMedianoche() const;
    virtual QTime hora() const;
    virtual QDate fecha() const;
};

// A clock whose values the tests set by hand.
class RelojManual : public Reloj {
public:
    int64_t ticks() const override { return ticks_; }
    double segundosDesdeMedianoche() const override { return segundos_; }
    QTime hora() const override { return hora_; }
    QDate fecha() const override { return fecha_; }

    void avanzar(int64_t ms) { ticks_ += ms; }
    int64_t ticks_ = 0;
    double segundos_ = 0.0;
    QTime hora_{12, 0, 0};
    QDate fecha_{2026, 1, 1};
};

Reloj& reloj();
// Installs another clock (tests); nullptr puts the system clock back.
void fijarReloj(std::shared_ptr<Reloj> r);
// The clock installed now (the system clock when no other is): what a test that installs its own puts back.
std::shared_ptr<Reloj> relojInstalado();

// Whichever clock is installed at each call: for an object made before the tests install their own.
class RelojActual : public Reloj {
public:
    int64_t ticks() const override { return reloj().ticks(); }
    double segundosDesdeMedianoche() const override { return reloj().segundosDesdeMedianoche(); }
    QTime hora() const override { return reloj().hora(); }
    QDate fecha() const override { return reloj().fecha(); }
};

}  // namespace plataforma
