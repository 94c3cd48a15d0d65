// libFuzzer's entry for the picture reader; the property is in propiedad_imagen.h.
#include "propiedad_imagen.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::iniciarQt(argc, argv);
    fuzz::semillasSiSePiden(fuzz::imagen::escribirSemillas);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño) {
    fuzz::imagen::propiedad(datos, tamaño);
    return 0;
}
