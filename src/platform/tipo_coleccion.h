#pragma once
// The two collections the program keeps, die stamps and trading cards: which window, file, prize, gift or earned
// code something is for. The rules, the simulator's engine and the windows hand it to one another, so it sits in
// the base, the one library all of them see. Where a kind is kept as a number (a value of the program-wide
// record), that number is turned into this type and back in one named place beside it.

namespace colecciones {

enum class TipoColeccion { Cuños, Cromos };

}  // namespace colecciones
