#pragma once
// Program-wide set-up of the toolkit: style, Spanish standard buttons, font substitutions. Called once, by
// main() and by the test programs, right after the QApplication is created.
class QApplication;

namespace plataforma {
void prepararAplicacion(QApplication& app);
}
