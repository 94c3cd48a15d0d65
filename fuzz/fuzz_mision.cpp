// libFuzzer's entry for the mission-code reader; the property is in propiedad_mision.h.
#include "propiedad_mision.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::iniciarQt(argc, argv);
    fuzz::semillasSiSePiden(fuzz::mision::escribirSemillas);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamaño) {
    fuzz::mision::propiedad(datos, tamaño);
    return 0;
}
