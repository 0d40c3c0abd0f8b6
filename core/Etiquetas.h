// Drawer labels for a resistor kit: which values (an E series between two values, or a list
// the user types), what each label says (value, letter code, bands, SMD markings), and where
// it lands on a sheet of labels. Positions are in millimetres from the sheet's top-left
// corner; painting them is the report's job.
#pragma once

#include "core/CodigoFaixas.h"
#include "core/ValorExato.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bandoro {

struct FolhaEtiquetas {
    std::string_view id;   // as the command line names it
    std::string_view nome; // as the window lists it
    double larguraPapelMm, alturaPapelMm;
    double margemEsquerdaMm, margemSuperiorMm; // to the first label's corner
    double larguraMm, alturaMm;                // of one label
    double passoHorizontalMm, passoVerticalMm; // from one label's corner to the next one's
    int colunas, linhas;
    bool linhasDeCorte; // plain paper: the grid is printed, to cut along

    int PorFolha() const { return colunas * linhas; }
};

// Pimaco A4256 (A4), Pimaco 6180 (Carta) and a plain A4 grid, in that order.
std::span<const FolhaEtiquetas> FolhasEtiquetas();
// Throws ErroCodigo naming the sheets there are.
const FolhaEtiquetas &FolhaDoId(std::string_view id);

// Nothing but the label's background is printed closer than this to its edge, where a sheet
// fed a little askew would cut it.
inline constexpr double MargemSeguraMm = 1.5;

// The values of `serie` (E6 to E192, in any case) from `de` to `ate`, both included. Throws
// ErroCodigo for an unknown series, a reversed range or one that holds none of its values.
std::vector<ValorExato> ValoresDaSerie(std::string_view serie, ValorExato de, ValorExato ate);

// "10, 220, 4k7; 1M": values as LeResistencia reads them, in the order typed, separated by
// spaces, semicolons, line breaks, or a comma followed by a space (a comma between digits
// is the decimal comma: "4,7k"). Throws ErroCodigo for an unreadable value or an empty list.
std::vector<ValorExato> LeListaDeValores(std::string_view texto);

struct Etiqueta {
    Leitura leitura;
    std::string valor;       // «4,7 kΩ»
    std::string letras;      // «4K7»
    std::string cores;       // «Amarelo, Violeta, Vermelho, Dourado»
    std::string tolerancia;  // «±5 %»
    std::string marcacoes;   // «472 · 4701», and the EIA-96 code of E96 values
    int folha = 0;           // from 0
    double xMm = 0, yMm = 0; // the label's top-left corner on its sheet
};

// What a label of `valor` says: four bands at ±5 % (five where four cannot show the value)
// or five bands at ±1 %. Throws ErroCodigo where five bands cannot show it either.
Etiqueta EtiquetaDoValor(ValorExato valor, int faixas);

// Four bands for values of the E24 series and below (two significant digits), five for the
// others; and for a whole series, four from E6 to E24 and five from E48 up.
int FaixasDoValor(ValorExato valor);
int FaixasDaSerie(std::string_view serie);

struct PlanoEtiquetas {
    const FolhaEtiquetas *folha = nullptr;
    std::vector<Etiqueta> etiquetas;
    int folhas = 0;
};

// The labels in reading order from label `primeiraLivre` (1 is the top-left one) of the
// first sheet, each with `faixas` bands, or with its value's own count (FaixasDoValor) when
// none is given. Throws ErroCodigo for an empty list, a first label that is not on the
// sheet, or a value with no label (see EtiquetaDoValor).
PlanoEtiquetas PlanejaEtiquetas(std::span<const ValorExato> valores, std::optional<int> faixas,
                                const FolhaEtiquetas &folha, int primeiraLivre);

// «61 etiquetas em 3 folhas», «1 etiqueta em 1 folha».
std::string TextoContagem(const PlanoEtiquetas &plano);

} // namespace bandoro
