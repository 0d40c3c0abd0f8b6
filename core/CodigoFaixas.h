// The colour code for every band count. Four bands read as the windows were designed
// (orange is 3 %, yellow 4 %; multipliers black to violet, gold and silver). One, three, five
// and six bands read by IEC 60062:2016, table 1: multipliers from Rosa (× 0,001) to Branco
// (× 10^9), the tolerances down to ±0,01 %, and the temperature coefficient of the sixth
// band; three bands carry no tolerance band and mean ±20 %; one black band is the zero-ohm
// link. Sources disagree on grey's tolerance (some print ±0,05 %, as orange): we follow
// IEC 60062 with ±0,01 %, so every tolerance has one colour.
//
// A reading goes both ways: colours -> value (LeCores), and value -> colours (CoresDoValor),
// each refusing with a message for the user what the code cannot say.
#pragma once

#include "core/CodigoCores.h"
#include "core/ValorExato.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bandoro {

enum class Papel { Digito, Multiplicador, Tolerancia, Coeficiente, ZeroOhm };

// What a band of that role is, in words: «algarismo», «multiplicador», «tolerância»,
// «coeficiente de temperatura».
std::string_view NomeDoPapel(Papel papel);

inline constexpr int MaximoFaixas = 6;
inline constexpr ValorExato ToleranciaSemFaixa{20, 0};

bool NumeroFaixasValido(int faixas); // 1, 3, 4, 5 or 6
// The role of each band, first to last.
std::span<const Papel> Papeis(int faixas);
// The colours a band of that role may have, in the order a window steps through them (black
// first, then the code's order, the metals last), with their meanings. Empty for a role the
// count has not.
std::span<const Significado> Posicoes(int faixas, Papel papel);

// A reading of a resistor: its colours, its value in ohms and, but for the zero-ohm link, its
// tolerance in percent; six bands add the temperature coefficient in ppm/K.
struct Leitura {
    std::vector<TIndiceCor> cores;
    ValorExato valor;
    std::optional<ValorExato> tolerancia;
    std::optional<ValorExato> coeficiente;
};

// What the code cannot say, in words for the user: «Branco não é multiplicador».
class ErroCodigo : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws ErroCodigo for a count or a colour the code does not have at that place.
Leitura LeCores(std::span<const TIndiceCor> cores);
// The same from each band's position in Posicoes; throws std::out_of_range for a position
// outside its band's list.
Leitura LePosicoes(int faixas, std::span<const int> posicoes);

// The bands read from the other end, when that is also a resistor with a first band that is
// not black.
std::optional<Leitura> LeituraAoContrario(const Leitura &leitura);

// The tolerance a band count gives when none is asked for: 20 % for three bands, 5 % for
// four, 1 % for five and six. And the six-band coefficient when none is asked for.
ValorExato ToleranciaPadrao(int faixas);
inline constexpr ValorExato CoeficientePadrao{100, 0};

// The colours for a value: the representation whose first band is not black (a leading black
// only where nothing else reaches the value). Zero is the zero-ohm link whatever the count.
// The tolerance and coefficient default as above. Throws ErroCodigo for a value with more
// digits than the count shows or beyond its multipliers, a tolerance or coefficient its
// count has not, or a count that does not exist.
Leitura CoresDoValor(ValorExato valor, int faixas, std::optional<ValorExato> tolerancia = {},
                     std::optional<ValorExato> coeficiente = {});

// Colour names as people type them, without regard to case or accents: "amarelo", "MARROM",
// "Violéta".
std::optional<TIndiceCor> CorDoNome(std::string_view nome);

// A resistance as people write it: Brazilian numbers ("4700", "4.700", "4,7k") or a letter
// for the decimal mark ("4k7", "4K7", "0R47", "2M2", "1G"). A point that cannot group
// thousands is the decimal mark, as English keyboards write it ("1.5k", "4.75", "0.47"). Throws
// ErroCodigo when malformed, and when a point before a letter may be either ("4.700k": 4,7 kΩ
// or 4,7 MΩ), with both readings in the reason; a lower-case "m" is refused, as milli and mega
// are both read into it.
ValorExato LeResistencia(std::string_view texto);

// A value with the SI prefix people read: "10 kΩ", "4,75 kΩ", "0,47 Ω", "1 GΩ".
std::string TextoComPrefixo(ValorExato valor);

} // namespace bandoro
