#pragma once
// A fresh program for every puzzle-window test (prueba::ProgramaNuevo) on a white background; helpers to set a
// board, read its pixels and answer whatever the prizes show.
#include "app/form1.h"
#include "app/module1.h"
#include "app/ventanas.h"
#include "games/puzzle/f_muestra.h"
#include "games/puzzle/f_puzzle.h"
#include "logic/collections/archivo_coleccion.h"
#include "platform/aleatorio.h"
#include "platform/widgets/dialogo_comun.h"
#include "platform/widgets/dialogos.h"
#include "platform/widgets/ventana.h"
#include "support/programa_nuevo.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

// Answers every box with its first button and cancels every file dialog, recording them in order: for the
// prizes, whose boxes belong to the award and the gift opener, not to the puzzle.
struct RegistroDialogos : plataforma::Dialogos, plataforma::SelectorDialogo {
    std::vector<QString> sucesos;  // "msg:<text>", "input:<prompt>", "archivo:<filter>", "color"
    int pitidos = 0;
    std::function<void(const QString&)> alMostrar;

    int MsgBox(const QString& texto, int estilo, const QString&) override {
        sucesos.push_back(QStringLiteral("msg:") + texto);
        if (alMostrar) alMostrar(texto);
        return plataforma::botonesDeEstilo(estilo).front();
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override {
        sucesos.push_back(QStringLiteral("input:") + prompt);
        return {};
    }
    void Beep() override { ++pitidos; }
    std::optional<QString> elegirArchivo(const plataforma::PeticionDialogo& p) override {
        sucesos.push_back(QStringLiteral("archivo:") + p.filtro);
        if (alMostrar) alMostrar(p.filtro);
        return std::nullopt;
    }
    std::optional<plataforma::Color> elegirColor(const plataforma::PeticionDialogo&) override {
        sucesos.push_back(QStringLiteral("color"));
        return std::nullopt;
    }
};

class VentanaPuzzle : public prueba::ProgramaNuevo {
protected:
    void SetUp() override {
        ProgramaNuevo::SetUp();
        Module1().Color_fondo = plataforma::Blanco;
    }
    void TearDown() override {
        plataforma::fijarDialogos(nullptr);
        plataforma::fijarSelectorDialogo(nullptr);
        ProgramaNuevo::TearDown();
    }

    // Installs a recorder for the prizes' dialogs (removed at the end of the test).
    std::shared_ptr<RegistroDialogos> registrar() {
        auto r = std::make_shared<RegistroDialogos>();
        plataforma::fijarDialogos(r);
        plataforma::fijarSelectorDialogo(std::shared_ptr<plataforma::SelectorDialogo>(r, r.get()));
        return r;
    }

    // An own-picture puzzle opened from the main window's menu, on screen.
    static F_puzzle& abrirPropio() {
        Form1& f = Ventanas::Form1();
        f.Menu_Foto_Puzzle->elegir();
        return Ventanas::F_puzzle();
    }

    // A card puzzle as the card window starts one, on a picture of the given size.
    static F_puzzle& abrirCromo(int modoCromo, bool horizontal) {
        Module1().Modo_cromo = static_cast<int16_t>(modoCromo);
        Module1().Modo_puzzle = horizontal ? 3 : 4;
        F_puzzle& p = Ventanas::F_puzzle();
        p.estadoNormal();
        QImage tesela(horizontal ? 160 : 120, horizontal ? 120 : 160, QImage::Format_RGB32);
        for (int y = 0; y < tesela.height(); ++y)
            for (int x = 0; x < tesela.width(); ++x) tesela.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        p.P_entrada->lienzo().setPicture(tesela);
        p.Inicializa_puzzle();
        p.mostrar();
        return p;
    }

    // Puts the board as given (identity where `tablero` is shorter) and draws it, without the win test.
    static void fijarTablero(F_puzzle& p, std::vector<int> piezas) {
        const int n = p.tablero.Lado_puzzle;
        p.tablero.Num_piezas = static_cast<int16_t>(n * n);
        for (int k = 0; k < n * n; ++k)
            p.tablero.Tablero[k] = static_cast<int16_t>(k < static_cast<int>(piezas.size()) ? piezas[k] : k);
        puzzle::Cuenta_colocados(p.tablero);
        p.Visualizar();
    }
    // The identity board with cells a and b swapped.
    static void casiResuelto(F_puzzle& p, int a, int b) {
        std::vector<int> v(p.tablero.Lado_puzzle * p.tablero.Lado_puzzle);
        for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
        std::swap(v[a], v[b]);
        fijarTablero(p, v);
    }

    // A left click on cell k (its centre), as the board reports it.
    static void clic(F_puzzle& p, int k, int boton = plataforma::vbLeftButton) {
        const int n = p.tablero.Lado_puzzle;
        const double x = p.tablero.Ancho_pieza * (k % n + 0.5), y = p.tablero.Alto_pieza * (k / n + 0.5);
        p.Dsp_MouseDown(boton, 0, x, y);
        p.Dsp_MouseUp(boton, 0, x, y);
    }

    // Whether cell k of the board shows source piece `pieza` (every pixel of it).
    static bool muestraPieza(F_puzzle& p, int k, int pieza) {
        const int n = p.tablero.Lado_puzzle, ap = p.tablero.Ancho_pieza, al = p.tablero.Alto_pieza;
        const QImage dsp = p.Dsp->lienzo().imagen();
        const QImage carga = p.P_carga->lienzo().imagen();
        return dsp.copy(ap * (k % n) + 1, al * (k / n) + 1, ap, al) ==
               carga.copy(ap * (pieza % n) + 1, al * (pieza / n) + 1, ap, al);
    }
    static bool tableroDibujado(F_puzzle& p) {
        const int n = p.tablero.Lado_puzzle;
        for (int k = 0; k < n * n; ++k)
            if (!muestraPieza(p, k, p.tablero.Tablero[k])) return false;
        return true;
    }
};
