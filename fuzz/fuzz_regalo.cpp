// libFuzzer's entry for the gift opener's decoding; the property is in propiedad_regalo.h.
#include "propiedad_regalo.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::iniciarQt(argc, argv);
    fuzz::semillasSiSePiden(fuzz::regalo::escribirSemillas);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño) {
    fuzz::regalo::propiedad(datos, tamaño);
    return 0;
}
