// Every caption can be read whole: on every window of the program, each label, button, check box and option
// button has room for its caption in the font it is drawn with. The designs were made for a narrower face than
// the ones these machines have, so a caption that fitted there may be cut or wrapped out of sight here.
#include "shell_fixture.h"

#include "platform/widgets/ventana.h"
#include "support/disposicion.h"

using prueba::titulosQueNoCaben;

TEST_F(Programa, CadaTituloCabeEnSuControlConLaFuenteConQueSeDibuja) {
    QStringList fallos;
    for (const QString& nombre : Ventanas::nombres()) {
        plataforma::Ventana* v = Ventanas::porNombre(nombre);
        ASSERT_NE(v, nullptr) << nombre;
        v->cargar();
        ASSERT_TRUE(v->estaCargada()) << nombre;
        fallos << titulosQueNoCaben(nombre, v->cliente());
    }
    EXPECT_EQ(fallos, QStringList{});
}
