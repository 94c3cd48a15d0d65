#pragma once
// The collection generator. Stand-in: the window with its caption, size and icon; the generator comes later.
#include "platform/ventana.h"

class F_gene_Sellos : public plataforma::Ventana {
public:
    F_gene_Sellos();

protected:
    void construir() override;
};
