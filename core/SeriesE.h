// The preferred-number series of IEC 60063 (E6 to E192), in which resistors are sold, and
// the hint that tells whether a value is one of them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bandoro {

// The names of the series that hold the value's significant digits ("E6", "E12", ...), in
// order of size. None for zero or a value of more than three significant digits.
std::vector<std::string_view> SeriesQueContem(double valor);

// "E6", "E12", ... "E192".
std::vector<std::string_view> NomesDasSeries();

// A series' values as three significant digits, 100 first ("E96": 100, 102, ... 976); empty
// for a name that is not one of E6 to E192.
std::span<const int> DigitosDaSerie(std::string_view serie);

// The series a value is measured against: E24 for two significant digits (parts of 2 % and
// more), E96 for three (1 % parts).
enum class SerieReferencia { E24, E96 };

// The nearest values of the series below and above one that is not in it (in the
// neighbouring decade where the series runs out: 95 lies between 91 and 100 in E24).
struct Vizinhos {
    double abaixo;
    double acima;
};
Vizinhos VizinhosNaSerie(double valor, SerieReferencia serie);

// The hint, in Portuguese, with values written as the windows write them: «Valor comercial
// das séries E6, E12 e E24», or, for a value in no series up to the reference,
// «46.000 Ω não é valor comercial da série E24; os mais próximos são 43.000 Ω e 47.000 Ω».
// Empty for zero.
std::string DicaSerieE(double valor, SerieReferencia serie = SerieReferencia::E24);

// The series parts of a tolerance are made in: E6 for 20 %, E12 for 10 %, E24 for 5 % (and
// the four-band code's 3 % and 4 %), E48 for 2 %, E96 for 1 %, E192 below.
std::string_view SerieDaTolerancia(double toleranciaPercentual);

} // namespace bandoro
