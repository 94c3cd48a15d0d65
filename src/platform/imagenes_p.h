#pragma once
// What the picture reader's BMP and JPEG sides share, private to the reader: only imagenes.cpp and the BMP side
// (imagenes_bmp_p.h) include this header.
#include <cstdint>

namespace plataforma {

// The largest picture decoded, BMP or JPEG: far above any the program shows, far below what would exhaust memory (a
// forged head can announce 60000 x 60000 pixels in a few bytes).
inline constexpr int64_t MaxPixeles = 40'000'000;

// The reader's refusal of anything that is no picture it reads: ErrorPlataforma 481.
[[noreturn]] void noValida();
// A picture within the cap whose pixels find no memory: ErrorPlataforma 7, for the file is a picture.
[[noreturn]] void sinMemoria();

}  // namespace plataforma
