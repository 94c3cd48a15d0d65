#pragma once
// What a screen printed and where, for the screens that can keep a record of their texts (the radio table and the
// statistics): the tests read the record instead of the pixels. A screen that does not record the colour leaves it 0.
#include "platform/color.h"

#include <QString>

namespace simulador {

struct Texto_impreso {
    double x, y;
    QString texto;
    plataforma::Color color = 0;
};

}  // namespace simulador
