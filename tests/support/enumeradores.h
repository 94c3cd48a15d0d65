#pragma once
// The enumerators of a scoped enum as the compiler spells them, read from the enum itself: a test that checks
// every value of a list, or prints one, needs no second copy of the names.
//
//     prueba::enumeradores<simulador::Boton>()         // {{Boton::B_dch, "B_dch"}, ...}
//     prueba::deletreo(logica::Jugada::Ganada)           // "logica::Jugada::Ganada"
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace prueba {

namespace detalle_enumeradores {

// How many values from 0 up are looked at: more than any list of the program holds.
inline constexpr size_t Valores = 64;

// Enumerator V as the compiler spells it ("simulador::Boton::B_dch"), or "(simulador::Boton)15" for a value no
// enumerator names.
template <auto V>
constexpr std::string_view deletreoDe() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with auto V = simulador::Boton::B_dch; ...]"
    f = f.substr(f.find("V = ") + 4);
    return f.substr(0, f.find_first_of(";]"));
}

template <class E, size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> deletreos(std::index_sequence<I...>) {
    return {deletreoDe<static_cast<E>(I)>()...};
}

template <class E>
inline constexpr auto Deletreos = deletreos<E>(std::make_index_sequence<Valores>());

}  // namespace detalle_enumeradores

// The value as the compiler spells it: the enumerator with its scope, or the type and number in parentheses.
template <class E>
std::string deletreo(E valor) {
    static_assert(std::is_enum_v<E>);
    const auto numero = static_cast<long long>(static_cast<std::underlying_type_t<E>>(valor));
    const auto& nombres = detalle_enumeradores::Deletreos<E>;
    if (numero >= 0 && static_cast<size_t>(numero) < nombres.size()) return std::string(nombres[size_t(numero)]);
    std::string tipo(nombres[0]);  // "scope::E::First" or "(scope::E)0"
    tipo = tipo.starts_with('(') ? tipo.substr(1, tipo.find(')') - 1) : tipo.substr(0, tipo.rfind("::"));
    return "(" + tipo + ")" + std::to_string(numero);
}

// The enumerators of E from 0 up, each with its bare name ("B_dch"), up to the first value that names none.
template <class E>
std::vector<std::pair<E, QString>> enumeradores() {
    std::vector<std::pair<E, QString>> r;
    for (size_t i = 0; i < detalle_enumeradores::Valores; ++i) {
        const std::string_view d = detalle_enumeradores::Deletreos<E>[i];
        if (d.starts_with('(')) break;
        const std::string_view nombre = d.substr(d.rfind(':') + 1);
        r.emplace_back(static_cast<E>(i), QString::fromUtf8(nombre.data(), qsizetype(nombre.size())));
    }
    return r;
}

}  // namespace prueba
