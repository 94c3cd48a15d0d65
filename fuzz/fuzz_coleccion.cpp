// libFuzzer's entry for the collection loader; the property is in propiedad_coleccion.h.
#include "propiedad_coleccion.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::iniciarQt(argc, argv);
    fuzz::semillasSiSePiden(fuzz::coleccion::escribirSemillas);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño) {
    fuzz::coleccion::propiedad(datos, tamaño);
    return 0;
}
